#pragma once
// Collider shapes for Box2D: what a collider asks for, the checks Box2D
// needs met (it asserts on degenerate shapes), and the shape placed in the
// frame of the body it belongs to.
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <string>
#include <vector>

#include "platform/core/math.h"

namespace fh {

class Collider;
class SceneObject;

// Where an object sits in the frame of the body its colliders belong to.
struct Frame {
    float x = 0, y = 0;
    float angle = 0;   // radians
    float mirror = 1;  // -1: mirrored along x (an object facing left)
    bool operator==(const Frame&) const = default;
};

Frame frameIn(const SceneObject& owner, const SceneObject& bodyObject);

// A shape in its owner's frame, before placing.
struct ShapeDesc {
    enum class Kind { Box, Circle, Polygon };
    Kind kind = Kind::Box;
    Vec2 center;                // box and circle centre, polygon offset
    Vec2 half;                  // box half extents
    float radius = 0;           // circle
    std::vector<float> points;  // polygon: x0, y0, x1, y1, ...
};

ShapeDesc descOf(const Collider& c);
ShapeDesc boxDesc(Vec2 center, Vec2 half);
// True while the collider's fields still describe `desc` (no allocation).
bool sameShape(const Collider& c, const ShapeDesc& desc);
// What keeps Box2D from building the collider's shape; empty when fine.
std::string shapeProblem(const Collider& c);

// Box2D's shape for `desc` placed by `frame`.
struct PlacedShape {
    b2PolygonShape polygon;
    b2CircleShape circle;
    const b2Shape* shape = nullptr;
};
void placeShape(const ShapeDesc& desc, const Frame& frame, PlacedShape& out);
float areaOf(const b2Shape& shape);

}  // namespace fh
