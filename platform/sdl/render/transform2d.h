#pragma once
// The 2D transform of an object in the world: its parents' and its own
// position, z rotation and x-y scale, as one affine map (like
// SceneObject::position(), but for every point of a sprite).
#include "platform/core/math.h"

namespace fh {

class SceneObject;

struct Affine {
    float a = 1, b = 0, c = 0, d = 1;  // x' = a x + c y + tx, y' = b x + d y + ty
    float tx = 0, ty = 0;

    Vec2 apply(float x, float y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
    Affine then(const Affine& outer) const;  // this map first, then `outer`
    Affine inverse() const;
    // Length of a unit step along local y after the map (text height).
    float scaleY() const;
};

Affine worldTransform(const SceneObject& o);

}  // namespace fh
