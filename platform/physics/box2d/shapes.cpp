/*
 * Turns a collider's fields into a Box2D shape placed in the frame of its body. descOf copies the
 * fields into a ShapeDesc, frameIn works out where the owner sits relative to the body, and
 * placeShape joins the two into a PlacedShape. sameShape compares a collider with an earlier
 * ShapeDesc, so a caller can tell when to describe it again. shapeProblem belongs before
 * placeShape, which checks nothing itself.
 */
#include "platform/physics/box2d/shapes.h"

#include <box2d/b2_common.h>

#include <algorithm>
#include <cmath>

#include "platform/core/object.h"
#include "platform/core/text.h"
#include "platform/physics/body.h"

namespace fh {

namespace {

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
constexpr float kMinSize = 0.001f;  // 1 mm: smaller has no area to Box2D

// Box2D merges points closer than this and needs a proper hull after that.
bool polygonHullOk(const std::vector<float>& pts) {
    // Half the slop is the distance at which b2PolygonShape::Set welds points, so this counts the
    // corners Box2D would keep.
    const float weld = 0.5f * b2_linearSlop;
    std::vector<b2Vec2> ps;
    for (size_t i = 0; i + 1 < pts.size(); i += 2) {
        b2Vec2 v(pts[i], pts[i + 1]);
        bool unique = std::none_of(ps.begin(), ps.end(), [&](const b2Vec2& p) {
            return b2DistanceSquared(v, p) < weld * weld;
        });
        if (unique) ps.push_back(v);
    }
    if (ps.size() < 3) return false;
    // The hull walk below needs the points from left to right, ties from bottom to top.
    std::sort(ps.begin(), ps.end(), [](const b2Vec2& a, const b2Vec2& b) {
        return a.x < b.x || (a.x == b.x && a.y < b.y);
    });
    auto cross = [](b2Vec2 o, b2Vec2 a, b2Vec2 b) { return b2Cross(a - o, b - o); };
    std::vector<b2Vec2> hull(2 * ps.size());
    size_t k = 0;
    // Lower hull, left to right. A cross product of 0 or less means a right turn or a straight
    // line, so the middle point is dropped.
    for (size_t i = 0; i < ps.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], ps[i]) <= 0) --k;
        hull[k++] = ps[i];
    }
    // Upper hull, right to left. The rightmost point is already on the hull, so i starts at size -
    // 2, and t keeps the pops from eating into the lower hull.
    for (size_t i = ps.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && cross(hull[k - 2], hull[k - 1], ps[i]) <= 0) --k;
        hull[k++] = ps[i];
    }
    // The walk ends on the point it began with, so the last entry is a repeat. Points on one line
    // leave just 2 here: (0,0), (1,0), (2,0) shrink to the two ends.
    hull.resize(k - 1);
    if (hull.size() < 3) return false;
    float area = 0;
    // The hull runs counter-clockwise, so the cross products add up to twice the area, with a
    // positive sign.
    for (size_t i = 0; i < hull.size(); ++i) area += b2Cross(hull[i], hull[(i + 1) % hull.size()]);
    return 0.5f * area > 1e-6f;
}

// Mirrors first, then rotates, then shifts; another order would give another place. With mirror
// -1, angle 0 and x = 5, the point (2, 1) lands on (3, 1).
b2Vec2 place(const Frame& f, float x, float y) {
    x *= f.mirror;
    float c = std::cos(f.angle), s = std::sin(f.angle);
    return {f.x + c * x - s * y, f.y + s * x + c * y};
}

}  // namespace

// Undoes the body's rotation on the world offset between the two. With the body at (1, 0) turned
// 90 degrees and the owner at (1, 2), the offset (0, 2) becomes (2, 0) in the body's frame.
Frame frameIn(const SceneObject& owner, const SceneObject& bodyObject) {
    Frame f;
    f.mirror = owner.worldScaleX() < 0 ? -1.0f : 1.0f;
    // The body's own object has no offset or turn against itself, but its mirroring still counts.
    if (&owner == &bodyObject) return f;
    Vec3 p = owner.position(), b = bodyObject.position();
    float a = -bodyObject.worldRotationZ() * kDegToRad;
    float dx = p.x - b.x, dy = p.y - b.y;
    float c = std::cos(a), s = std::sin(a);
    f.x = c * dx - s * dy;
    f.y = s * dx + c * dy;
    f.angle = (owner.worldRotationZ() - bodyObject.worldRotationZ()) * kDegToRad;
    return f;
}

ShapeDesc boxDesc(Vec2 center, Vec2 half) {
    ShapeDesc s;
    s.kind = ShapeDesc::Kind::Box;
    s.center = center;
    s.half = half;
    return s;
}

ShapeDesc descOf(const Collider& c) {
    ShapeDesc s;
    s.center = {c.offset.x, c.offset.y};
    if (auto* box = dynamic_cast<const BoxCollider*>(&c)) {
        s.kind = ShapeDesc::Kind::Box;
        s.half = {box->size.x / 2, box->size.y / 2};
    } else if (auto* circle = dynamic_cast<const CircleCollider*>(&c)) {
        s.kind = ShapeDesc::Kind::Circle;
        s.radius = circle->radius;
    } else if (auto* poly = dynamic_cast<const PolygonCollider*>(&c)) {
        s.kind = ShapeDesc::Kind::Polygon;
        s.points = poly->points;
    }
    return s;
}

// The casts rely on s having been made from this same collider, so that kind matches its class.
// Exact float comparison works because descOf halves the size in the same way.
bool sameShape(const Collider& c, const ShapeDesc& s) {
    if (c.offset.x != s.center.x || c.offset.y != s.center.y) return false;
    switch (s.kind) {
        case ShapeDesc::Kind::Box: {
            auto& box = static_cast<const BoxCollider&>(c);
            return box.size.x / 2 == s.half.x && box.size.y / 2 == s.half.y;
        }
        case ShapeDesc::Kind::Circle:
            return static_cast<const CircleCollider&>(c).radius == s.radius;
        case ShapeDesc::Kind::Polygon:
            return static_cast<const PolygonCollider&>(c).points == s.points;
    }
    return true;
}

std::string shapeProblem(const Collider& c) {
    auto num = floatText;
    if (auto* box = dynamic_cast<const BoxCollider*>(&c)) {
        // Written as a negated >= so that NaN is refused too.
        if (!(box->size.x >= kMinSize && box->size.y >= kMinSize))
            return "BoxCollider.size must be at least 0.001 wide and high, got [" +
                   num(box->size.x) + ", " + num(box->size.y) + "]";
    } else if (auto* circle = dynamic_cast<const CircleCollider*>(&c)) {
        if (!(circle->radius >= kMinSize))
            return "CircleCollider.radius must be at least 0.001, got " + num(circle->radius);
    } else if (auto* poly = dynamic_cast<const PolygonCollider*>(&c)) {
        size_t n = poly->points.size();
        // n counts numbers, not points: 3 points are 6 numbers, 8 points are 16.
        if (n % 2 != 0 || n < 6 || n > 2 * b2_maxPolygonVertices)
            return "PolygonCollider.points must hold 3 to 8 points (x, y pairs), got " +
                   std::to_string(n) + " numbers";
        if (!polygonHullOk(poly->points))
            return "PolygonCollider.points enclose no area (points on one line or too close)";
    }
    return {};
}

// out.shape points into out itself, so out must stay alive and in place while the shape is used; a
// copy would still point at the original.
void placeShape(const ShapeDesc& desc, const Frame& frame, PlacedShape& out) {
    switch (desc.kind) {
        case ShapeDesc::Kind::Box: {
            b2Vec2 c = place(frame, desc.center.x, desc.center.y);
            // A box is symmetric, so mirroring moves only its centre.
            out.polygon.SetAsBox(desc.half.x, desc.half.y, c, frame.angle);
            out.shape = &out.polygon;
            break;
        }
        case ShapeDesc::Kind::Circle:
            out.circle.m_p = place(frame, desc.center.x, desc.center.y);
            out.circle.m_radius = desc.radius;
            out.shape = &out.circle;
            break;
        case ShapeDesc::Kind::Polygon: {
            b2Vec2 vs[b2_maxPolygonVertices];
            int32 n = 0;
            // The bound on n keeps vs from overflowing whatever the length of points.
            for (size_t i = 0; i + 1 < desc.points.size() && n < b2_maxPolygonVertices; i += 2)
                vs[n++] = place(frame, desc.points[i] + desc.center.x,
                                desc.points[i + 1] + desc.center.y);
            // Mirroring reverses the winding, which does no harm because Set builds the hull
            // itself.
            out.polygon.Set(vs, n);
            out.shape = &out.polygon;
            break;
        }
    }
}

// With density 1 the mass equals the area.
float areaOf(const b2Shape& shape) {
    b2MassData md;
    shape.ComputeMass(&md, 1.0f);
    return md.mass;
}

}  // namespace fh
