/*
 * Builds each shape's outline as points in the shape's own space, then maps them to pixels as the
 * last step of shapeOutline. The target scale is passed to the curve helpers beforehand, because
 * it decides how many points a curve gets. Filled shapes become contours that close implicitly,
 * while lines and arcs are flagged as stroked and stay open. Winding matters where one contour
 * holds a hole in another, since Mask::fill sums signed areas.
 */
#include "tools/art/shapes.h"

#include <algorithm>
#include <cmath>

namespace fh::art {

namespace {

// About one segment per pixel and a half of arc length on the canvas, and no
// more than 10 degrees a segment so small dots stay round and keep their area.
int segmentsFor(double radius, double sweepDegrees, double pixelScale) {
    const double sweep = std::fabs(sweepDegrees);
    const double length = std::fabs(radius * pixelScale) * sweep * kPi / 180.0;
    // The finer of the two limits wins. At scale 1 a circle of radius 10 is about 62.8 long and
    // gets 42 segments, while radius 3 would need 13 by length and gets 36 from the angle rule.
    const double n = std::max(std::ceil(length / 1.5), std::ceil(sweep / 10.0));
    // Clamping happens before the cast, so a huge radius cannot overflow the int.
    return static_cast<int>(std::clamp(n, 2.0, 720.0));
}

Contour ellipsePoints(Vec2 c, double rx, double ry, double rot, double scale) {
    const int n = segmentsFor(std::max(rx, ry), 360, scale);
    Contour out;
    out.reserve(n);
    const Affine turn = Affine::translate(c.x, c.y) * Affine::rotate(rot);
    // Stops before the full turn, since the closing edge joins the last point to the first.
    for (int i = 0; i < n; ++i) {
        const double t = 2 * kPi * i / n;
        out.push_back(turn.apply({rx * std::cos(t), ry * std::sin(t)}));
    }
    return out;
}

Contour roundRect(double x0, double y0, double x1, double y1, double r, double scale) {
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    // The radius is held to half the shorter side so that the corner arcs cannot overlap: a 10 by
    // 4 box asking for 5 gets 2.
    r = std::clamp(r, 0.0, std::min(x1 - x0, y1 - y0) / 2);
    if (r <= 0) return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    Contour out;
    auto corner = [&](double cx, double cy, double a0) {
        const Contour arc = arcPoints({cx, cy}, r, r, a0, a0 + 90, scale);
        out.insert(out.end(), arc.begin(), arc.end());
    };
    // The corners run counter-clockwise from (x1, y0); the straight sides appear where one arc's
    // end joins the next one's start.
    corner(x1 - r, y0 + r, -90);
    corner(x1 - r, y1 - r, 0);
    corner(x0 + r, y1 - r, 90);
    corner(x0 + r, y0 + r, 180);
    return out;
}

std::vector<Vec2> pointsOf(const std::vector<double>& a, std::size_t from = 0) {
    std::vector<Vec2> pts;
    // Numbers are read in pairs; an unpaired last one is ignored.
    for (std::size_t i = from; i + 1 < a.size(); i += 2) pts.push_back({a[i], a[i + 1]});
    return pts;
}

// Closed Catmull-Rom curve through every point.
Contour smoothClosed(const std::vector<Vec2>& p, double scale) {
    const std::size_t n = p.size();
    Contour out;
    for (std::size_t i = 0; i < n; ++i) {
        // Neighbours wrap around: with five points, the span from 0 to 1 also uses points 4 and 2
        // for its tangents.
        const Vec2 p0 = p[(i + n - 1) % n], p1 = p[i], p2 = p[(i + 1) % n], p3 = p[(i + 2) % n];
        // About one step per two pixels of chord, so a 40 pixel span gets 20, within 3 to 64.
        const int steps = std::clamp(static_cast<int>(length(p2 - p1) * scale / 2.0), 3, 64);
        // t stops short of 1 because the next span begins at that very point.
        for (int s = 0; s < steps; ++s) {
            const double t = static_cast<double>(s) / steps;
            const double t2 = t * t, t3 = t2 * t;
            out.push_back((p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
                           (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
                          0.5);
        }
    }
    return out;
}

// The hull of two circles: a limb that may taper.
Contour capsule(Vec2 a, Vec2 b, double ra, double rb, double scale) {
    const Vec2 d = b - a;
    const double dist = length(d);
    // One circle lies within the other, so the hull is the larger circle. This also keeps a zero
    // distance out of the division below.
    if (dist <= std::fabs(ra - rb) + 1e-9) {
        return ra >= rb ? ellipsePoints(a, ra, ra, 0, scale) : ellipsePoints(b, rb, rb, 0, scale);
    }
    const double theta = std::atan2(d.y, d.x) * 180 / kPi;
    // phi is the angle between the axis and the points where the straight sides touch the circles.
    // With radii 3 and 1 at distance 4 its cosine is 0.5, so phi is 60: the arc on b spans 120
    // degrees and the one on a 240. Equal radii give 90 and two half circles.
    const double phi = std::acos(std::clamp((ra - rb) / dist, -1.0, 1.0)) * 180 / kPi;
    Contour out = arcPoints(b, rb, rb, theta - phi, theta + phi, scale);
    const Contour back = arcPoints(a, ra, ra, theta + phi, theta - phi + 360, scale);
    out.insert(out.end(), back.begin(), back.end());
    return out;
}

}  // namespace

Contour arcPoints(Vec2 c, double rx, double ry, double a0, double a1, double scale) {
    const int n = segmentsFor(std::max(rx, ry), a1 - a0, scale);
    Contour out;
    out.reserve(n + 1);
    // Both ends are included, giving n + 1 points. When a1 is below a0 the arc runs clockwise,
    // which the partial ring relies on for its way back.
    for (int i = 0; i <= n; ++i) {
        const double t = (a0 + (a1 - a0) * i / n) * kPi / 180.0;
        out.push_back({c.x + rx * std::cos(t), c.y + ry * std::sin(t)});
    }
    return out;
}

Outline shapeOutline(const Shape& s, const Affine& toPixels) {
    const double k = std::max(toPixels.meanScale(), 1e-6);
    // The arguments are indexed without checks, so the list must already be long enough for its
    // kind; a ring with more than four must have six.
    const std::vector<double>& a = s.args;
    Outline out;
    switch (s.kind) {
        case ShapeKind::Circle:
            out.contours.push_back(ellipsePoints({a[0], a[1]}, a[2], a[2], 0, k));
            break;
        case ShapeKind::Ellipse:
            out.contours.push_back(
                ellipsePoints({a[0], a[1]}, a[2], a[3], a.size() > 4 ? a[4] : 0, k));
            break;
        case ShapeKind::Rect:
            out.contours.push_back(roundRect(a[0], a[1], a[2], a[3], a.size() > 4 ? a[4] : 0, k));
            break;
        case ShapeKind::Poly:
            out.contours.push_back(pointsOf(a));
            break;
        case ShapeKind::Blob:
            out.contours.push_back(smoothClosed(pointsOf(a), k));
            break;
        case ShapeKind::Capsule:
            out.contours.push_back(
                capsule({a[0], a[1]}, {a[2], a[3]}, a[4], a.size() > 5 ? a[5] : a[4], k));
            break;
        case ShapeKind::Ring: {
            const double a0 = a.size() > 4 ? a[4] : 0;
            const double a1 = a.size() > 4 ? a[5] : 360;
            const Vec2 c{a[0], a[1]};
            // The two radii may come in either order.
            const double outer = std::max(a[2], a[3]), inner = std::min(a[2], a[3]);
            // A partial ring is a single loop, out along the outer arc and back along the inner
            // one.
            if (a.size() > 4) {
                Contour band = arcPoints(c, outer, outer, a0, a1, k);
                Contour back = arcPoints(c, inner, inner, a1, a0, k);
                band.insert(band.end(), back.begin(), back.end());
                out.contours.push_back(band);
            } else {
                out.contours.push_back(ellipsePoints(c, outer, outer, 0, k));
                Contour hole = ellipsePoints(c, inner, inner, 0, k);
                // Reversing the inner circle makes its signed area cancel the outer one's, so the
                // hole sums to 0 in Mask::fill.
                std::reverse(hole.begin(), hole.end());
                out.contours.push_back(hole);
            }
            break;
        }
        case ShapeKind::Star: {
            const int n = std::clamp(static_cast<int>(a[4]), 2, 64);
            const double rot = a.size() > 5 ? a[5] : 0;
            Contour star;
            for (int i = 0; i < 2 * n; ++i) {
                // Even points use a[2] and odd ones a[3], starting at 90 degrees, which is up.
                // With n = 5 that makes ten points, 36 degrees apart.
                const double r = i % 2 == 0 ? a[2] : a[3];
                const double t = (90 + rot + 180.0 * i / n) * kPi / 180;
                star.push_back({a[0] + r * std::cos(t), a[1] + r * std::sin(t)});
            }
            out.contours.push_back(star);
            break;
        }
        case ShapeKind::Line:
            out.contours.push_back(pointsOf(a));
            out.stroked = true;
            break;
        case ShapeKind::Arc:
            out.contours.push_back(arcPoints({a[0], a[1]}, a[2], a[2], a[3], a[4], k));
            out.stroked = true;
            break;
    }
    for (Contour& c : out.contours) {
        for (Vec2& p : c) p = toPixels.apply(p);
    }
    // Absurd poses can overflow; such a contour is dropped rather than drawn wrong.
    std::erase_if(out.contours, [](const Contour& c) {
        return std::any_of(c.begin(), c.end(), [](Vec2 p) {
            return !std::isfinite(p.x) || !std::isfinite(p.y) || std::fabs(p.x) > 1e9 ||
                   std::fabs(p.y) > 1e9;
        });
    });
    return out;
}

}  // namespace fh::art
