#pragma once
// The data side of drawing: sprites, parallax layers and the camera (the
// tile map is in platform/tilemap). The renderer (SDL) draws from these;
// the game only sets fields.
// World units: the camera shows `height` units from bottom to top.
#include <string>

#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace fh {

class SpriteRenderer : public Component {
public:
    static void bind(ClassBinder<SpriteRenderer>& b);
    std::string sprite;        // atlas region, e.g. "mharb/idle/0"
    bool flipX = false;        // mirrored horizontally (a hero facing left)
    int32_t sortingOrder = 0;  // higher draws later, over lower
    Color color{1, 1, 1, 1};   // tint
    Vec3 size{0, 0, 0};        // world units; 0 takes the region's own size
};

// A background picture that scrolls slower than the world (factor < 1).
class ParallaxLayer : public Component {
public:
    static void bind(ClassBinder<ParallaxLayer>& b);
    std::string sprite;
    float factor = 0.5f;  // 0 stays with the camera, 1 moves with the world
    int32_t sortingOrder = -100;
    float height = 10;  // world units the picture is tall
};

// The main camera: orthographic, looking along -z; the object's position
// is the centre of the view and its rotation the orientation.
class Camera : public Component {
public:
    static void bind(ClassBinder<Camera>& b);
    float height = 10;  // world units visible from bottom to top
    Color background{0.45f, 0.7f, 0.95f, 1};
    bool main = true;
    // Forward and up directions of the object's orientation (z rotation only
    // in this 2D game; forward is -z).
    Vec3 forward() const;
    Vec3 up() const;
};

void registerDrawables(Registry& r);

}  // namespace fh
