// The rasterizer's coverage: exact areas for polygons, close ones for curves.
#include <gtest/gtest.h>

#include <cmath>

#include "tools/art/raster.h"
#include "tools/art/shapes.h"

namespace {

using namespace fh::art;

// Measures the rasterizer by adding up coverage: a shape is turned into contours, drawn into a
// mask, and the mask's total is compared with the area known from geometry. The two helpers build
// a shape from its kind and arguments and carry it through that path, while the later tests fill
// masks directly to look at single pixels, huge coordinates and blending.
Shape shape(ShapeKind kind, std::vector<double> args) {
    Shape s;
    s.kind = kind;
    s.args = std::move(args);
    return s;
}

double filledArea(const Shape& s, int w = 100, int h = 100) {
    // The identity transform keeps one shape unit equal to one pixel, so the coverage total is the
    // area in square units.
    const Outline o = shapeOutline(s, Affine{});
    Mask m(w, h, 0, 0, w, h);
    if (o.stroked) {
        m.stroke(o.contours, s.width, false);
    } else {
        m.fill(o.contours);
    }
    return m.total();
}

TEST(ArtRaster, AreasOfSimpleShapes) {
    struct Case {
        const char* name;
        Shape s;
        double area;
        double tolerance;  // relative
    };
    // Straight-edged shapes must match almost exactly, while curves get 1 %. The tilted square has
    // diagonals of 40, so 40 * 40 / 2 = 800. Rounding a corner of radius 5 removes 25 - 25 * pi /
    // 4, four times in all. Of the two squares over the border, only the 10 x 10 part on the
    // canvas counts.
    const Case cases[] = {
        {"square on fractional edges", shape(ShapeKind::Rect, {10.25, 10.25, 30.75, 30.75}),
         20.5 * 20.5, 1e-5},
        {"tilted square", shape(ShapeKind::Poly, {50, 20, 70, 40, 50, 60, 30, 40}), 800, 1e-5},
        {"triangle", shape(ShapeKind::Poly, {10, 10, 60, 10, 10, 50}), 1000, 1e-5},
        {"circle", shape(ShapeKind::Circle, {50, 50, 20}), kPi * 400, 0.01},
        {"small circle", shape(ShapeKind::Circle, {50.3, 50.7, 3}), kPi * 9, 0.01},
        {"ellipse", shape(ShapeKind::Ellipse, {50, 50, 30, 10, 30}), kPi * 300, 0.01},
        {"ring", shape(ShapeKind::Ring, {50, 50, 10, 25}), kPi * (625 - 100), 0.01},
        {"rounded rect", shape(ShapeKind::Rect, {20, 20, 60, 50, 5}), 1200 - (4 - kPi) * 25, 0.01},
        {"square half off the canvas", shape(ShapeKind::Rect, {-10, -10, 10, 10}), 100, 1e-5},
        {"square past the right edge", shape(ShapeKind::Rect, {90, 0, 130, 10}), 100, 1e-5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(filledArea(c.s), c.area, c.area * c.tolerance);
    }
}

TEST(ArtRaster, EdgePixelsGetPartialCoverage) {
    Mask m(20, 20, 0, 0, 20, 20);
    // The right edge at 10.5 cuts pixel column 10 in half, hence 0.5 there, 1 inside and 0 in
    // column 11.
    m.fill({{{2, 2}, {10.5, 2}, {10.5, 12}, {2, 12}}});
    EXPECT_FLOAT_EQ(m.at(5, 5), 1.f);
    EXPECT_NEAR(m.at(10, 5), 0.5f, 1e-5);
    EXPECT_FLOAT_EQ(m.at(11, 5), 0.f);
    // Both orientations cover the same pixels.
    Mask reversed(20, 20, 0, 0, 20, 20);
    reversed.fill({{{2, 12}, {10.5, 12}, {10.5, 2}, {2, 2}}});
    EXPECT_NEAR(reversed.total(), m.total(), 1e-4);
}

TEST(ArtRaster, StrokeCoversItsLengthAndRoundCaps) {
    Shape line = shape(ShapeKind::Line, {20, 50, 60, 50});
    line.width = 6;
    // A 40 x 6 bar plus two half discs of radius 3, about 268.3 in all, with 3 % allowed for the
    // curved caps.
    EXPECT_NEAR(filledArea(line), 40 * 6 + kPi * 9, (40 * 6 + kPi * 9) * 0.03);
}

TEST(ArtRaster, WildCoordinatesStayInsideTheCanvas) {
    Mask m(16, 16, 0, 0, 16, 16);
    m.fill({{{-1e9, -1e9}, {1e9, -1e9}, {1e9, 1e9}, {-1e9, 1e9}}});
    EXPECT_NEAR(m.total(), 256, 1e-2);
    // The contour is 2e12 wide, but the mask sized around it must not grow beyond the canvas.
    Mask around = Mask::around(16, 16, {{{-1e12, 0}, {1e12, 3}}}, 2);
    EXPECT_LE(around.width(), 16);
}

TEST(ArtRaster, CompositeIsSourceOver) {
    Image img(4, 4);
    Mask full(4, 4, 0, 0, 4, 4);
    full.fill({{{0, 0}, {4, 0}, {4, 4}, {0, 4}}});
    composite(img, full, Paint{{1, 0, 0, 1}, {}, false, {}, {}}, 1);
    // Blue at half strength over opaque red leaves 0.5 of each: 127.5, stored as 128. Alpha is 0.5
    // + 0.5 * 1, so the pixel stays opaque.
    composite(img, full, Paint{{0, 0, 1, 1}, {}, false, {}, {}}, 0.5);
    const std::vector<std::uint8_t> px = img.rgba8();
    EXPECT_EQ(px[0], 128);
    EXPECT_EQ(px[2], 128);
    EXPECT_EQ(px[3], 255);
}

}  // namespace
