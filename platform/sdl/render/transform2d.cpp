/*
 * Composes an object's local-to-world map from its own scale, turn and position and then each
 * ancestor's, innermost first.
 */
#include "platform/sdl/render/transform2d.h"

#include <cmath>

#include "platform/core/object.h"

namespace fh {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

// Scales first, then turns, then moves: with scale (2, 1) and a turn of 90 degrees, point (1, 0)
// lands at (0, 2) from the position.
Affine localTransform(const SceneObject& o) {
    float r = o.localRotation().z * kDegToRad, cs = std::cos(r), sn = std::sin(r);
    Vec3 s = o.localScale(), p = o.localPosition();
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, p.x, p.y};
}
}  // namespace

Affine Affine::then(const Affine& o) const {
    return {o.a * a + o.c * b, o.b * a + o.d * b,          o.a * c + o.c * d,
            o.b * c + o.d * d, o.a * tx + o.c * ty + o.tx, o.b * tx + o.d * ty + o.ty};
}

Affine Affine::inverse() const {
    float det = a * d - b * c;
    // A zero scale on either axis cannot be undone; the all-zero map sends every point to the
    // origin instead of dividing by zero.
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

float Affine::scaleY() const {
    return std::sqrt(c * c + d * d);
}

Affine worldTransform(const SceneObject& o) {
    Affine m = localTransform(o);
    for (const SceneObject* p = o.parent(); p; p = p->parent()) m = m.then(localTransform(*p));
    return m;
}

}  // namespace fh
