/*
 * Works out control rectangles by walking up the object tree: canvasOf finds the canvas,
 * canvasScale turns its reference height into a scale, and controlRect places each control inside
 * its parent's rectangle. Nothing is cached, so a moved parent or resized screen counts at the
 * next call.
 */
#include "platform/ui/layout.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/widgets.h"

namespace fh {

namespace {
constexpr float kDefaultSize = 100;
constexpr int kReferenceW = 1280, kReferenceH = 720;  // the size the game is laid out for
}  // namespace

ScreenRect gameArea(int w, int h, bool integer) {
    auto f = [](int v) { return static_cast<float>(v); };
    // Integer division gives the whole multiple: a 3000x1500 window gets k = 2, a 2560x1440 area
    // at (220, 30).
    int k = integer ? std::min(w / kReferenceW, h / kReferenceH) : 0;
    if (k < 1) return {0, 0, f(w), f(h)};
    return {f((w - k * kReferenceW) / 2), f((h - k * kReferenceH) / 2), f(k * kReferenceW),
            f(k * kReferenceH)};
}

Canvas* canvasOf(const SceneObject& o) {
    for (const SceneObject* p = &o; p; p = p->parent())
        if (auto* c = p->get<Canvas>()) return c;
    return nullptr;
}

float canvasScale(const Canvas& c, ScreenSize screen) {
    float refH = c.referenceSize.y > 0 ? c.referenceSize.y : 1080;
    return screen.h / refH;
}

ScreenRect controlRect(const SceneObject& o, ScreenSize screen) {
    Canvas* canvas = canvasOf(o);
    float scale = canvas ? canvasScale(*canvas, screen) : screen.h / 1080;
    // The canvas object itself covers the whole screen.
    if (canvas && &canvas->object() == &o) return {0, 0, screen.w, screen.h};
    ScreenRect parent = {0, 0, screen.w, screen.h};
    // The recursion ends below the canvas, whose rectangle is the screen; without a canvas,
    // parents are ignored.
    if (o.parent() && canvas && &canvas->object() != o.parent())
        parent = controlRect(*o.parent(), screen);
    float sx = std::fabs(o.localScale().x), sy = std::fabs(o.localScale().y);
    Vec3 p = o.localPosition();
    float w, h, cx, cy;
    if (auto* r = o.get<UiRect>()) {
        w = r->size.x * sx * scale;
        h = r->size.y * sy * scale;
        cx = parent.x + r->anchor.x * parent.w + p.x * scale;
        // Flips y: anchor.y 0 and p.y 150 at scale 2/3 on a 720-pixel screen put the centre at 720
        // - 100 = 620.
        cy = parent.y + (1 - r->anchor.y) * parent.h - p.y * scale;
    } else {
        w = kDefaultSize * sx * scale;
        h = kDefaultSize * sy * scale;
        cx = parent.cx() + p.x * scale;
        cy = parent.cy() - p.y * scale;
    }
    return {cx - w / 2, cy - h / 2, w, h};
}

}  // namespace fh
