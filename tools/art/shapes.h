#pragma once
// Turns a shape's numbers into flattened contours in pixel space. Curves get
// enough segments for their size on the canvas.
#include <vector>

#include "tools/art/geom.h"
#include "tools/art/model.h"
#include "tools/art/raster.h"

namespace fh::art {

struct Outline {
    std::vector<Contour> contours;
    bool stroked = false;  // lines and arcs: open polylines drawn with a width
};

// `toPixels` maps the shape's own coordinates onto the canvas.
Outline shapeOutline(const Shape& shape, const Affine& toPixels);

// Points of a circle of radius r, counter-clockwise from angle a0 to a1 (degrees).
Contour arcPoints(Vec2 centre, double rx, double ry, double a0, double a1, double pixelScale);

}  // namespace fh::art
