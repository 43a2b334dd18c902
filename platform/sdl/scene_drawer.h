#pragma once
// What the window loop needs from drawing: one call per frame.
#include <SDL.h>

namespace fh {

class Scene;

class SceneDrawer {
public:
    virtual ~SceneDrawer() = default;
    // Draws the scene (world, then screen canvases) into the renderer's
    // current target of the given pixel size.
    virtual void draw(Scene& scene, int width, int height) = 0;
};

}  // namespace fh
