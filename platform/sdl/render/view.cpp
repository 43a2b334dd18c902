/*
 * Converts between world units and screen pixels for a camera that may be turned. The constructor
 * fixes the scale, the turn and the visible box once, so a view describes one camera pose and one
 * screen size. Everything else derives from those values.
 */
#include "platform/sdl/render/view.h"

#include <algorithm>
#include <cmath>

#include "platform/core/scene.h"
#include "platform/render/drawables.h"

namespace fh {

View::View(Vec2 centre, float height, float rotationDegrees, int screenW, int screenH)
    : centre_(centre),
      w_(static_cast<float>(std::max(screenW, 1))),
      h_(static_cast<float>(std::max(screenH, 1))) {
    // A height of zero or less counts as 1. With 1080 pixels and a height of 10, one unit is 108
    // pixels.
    ppu_ = h_ / (height > 0 ? height : 1);
    float r = rotationDegrees * 3.14159265358979323846f / 180.0f;
    cos_ = std::cos(r);
    sin_ = std::sin(r);
    bool first = true;
    for (SDL_FPoint corner : {SDL_FPoint{0, 0}, {w_, 0}, {w_, h_}, {0, h_}}) {
        // toWorld reads ppu_, cos_ and sin_, so they must be set before this loop.
        Vec2 p = toWorld(corner);
        if (first) visible_ = {p.x, p.y, p.x, p.y};
        first = false;
        visible_.minX = std::min(visible_.minX, p.x);
        visible_.maxX = std::max(visible_.maxX, p.x);
        visible_.minY = std::min(visible_.minY, p.y);
        visible_.maxY = std::max(visible_.maxY, p.y);
    }
}

View View::of(const Camera& camera, int screenW, int screenH) {
    Vec3 p = camera.object().position();
    return View({p.x, p.y}, camera.height, camera.object().worldRotationZ(), screenW, screenH);
}

SDL_FPoint View::toScreen(Vec2 world) const {
    // Into the camera's frame (undo its turn), then pixels.
    float dx = world.x - centre_.x, dy = world.y - centre_.y;
    float vx = cos_ * dx + sin_ * dy, vy = -sin_ * dx + cos_ * dy;
    return {w_ / 2 + vx * ppu_, h_ / 2 - vy * ppu_};
}

Vec2 View::toWorld(SDL_FPoint s) const {
    float vx = (s.x - w_ / 2) / ppu_, vy = (h_ / 2 - s.y) / ppu_;
    return {centre_.x + cos_ * vx - sin_ * vy, centre_.y + sin_ * vx + cos_ * vy};
}

// Multiplies out toScreen; d is negative because world y goes up and screen y down. A change to
// either must be made in both.
Affine View::worldToScreen() const {
    float c = cos_ * ppu_, s = sin_ * ppu_;
    return {c,
            s,
            s,
            -c,
            w_ / 2 - (c * centre_.x + s * centre_.y),
            h_ / 2 - (s * centre_.x - c * centre_.y)};
}

Camera* mainCamera(const Scene& scene) {
    for (SceneObject* o : scene.objects()) {
        if (!o->live()) continue;
        for (auto& c : o->components())
            if (auto* cam = dynamic_cast<Camera*>(c.get()); cam && cam->main && cam->enabled())
                return cam;
    }
    return nullptr;
}

}  // namespace fh
