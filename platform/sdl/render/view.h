#pragma once
// The main camera's view of the world: orthographic, `height` world units
// from bottom to top of the screen, the width following the screen's aspect
// ratio (a wider screen sees more, nothing is letterboxed), the camera
// object's position at the centre and its z rotation turning the view.
#include <SDL.h>

#include "platform/core/math.h"
#include "platform/sdl/render/transform2d.h"

namespace fh {

class Camera;
class Scene;

struct WorldBox {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool overlaps(const WorldBox& o) const {
        return minX <= o.maxX && o.minX <= maxX && minY <= o.maxY && o.minY <= maxY;
    }
};

class View {
public:
    View(Vec2 centre, float height, float rotationDegrees, int screenW, int screenH);
    static View of(const Camera& camera, int screenW, int screenH);

    float pixelsPerUnit() const { return ppu_; }
    float worldWidth() const { return w_ / ppu_; }
    float worldHeight() const { return h_ / ppu_; }
    Vec2 centre() const { return centre_; }
    // Screen pixels: origin top-left, y down.
    SDL_FPoint toScreen(Vec2 world) const;
    Vec2 toWorld(SDL_FPoint screen) const;
    // toScreen as an affine map, to compose with an object's transform.
    Affine worldToScreen() const;
    // The world area on screen (its bounding box when the view is turned).
    WorldBox visible() const { return visible_; }

private:
    Vec2 centre_;
    float w_, h_, ppu_, cos_, sin_;
    WorldBox visible_;
};

// The first live, enabled Camera with main = true, in scene order; null if none.
Camera* mainCamera(const Scene& scene);

}  // namespace fh
