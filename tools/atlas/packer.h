#pragma once
// Places rectangles in one atlas without overlaps (skyline, bottom-left
// fit), trying several widths and keeping the smallest area. Pure: no
// images, so tests can throw thousands of random sizes at it.
#include <optional>
#include <vector>

namespace fh::atlas {

struct PackRect {
    int w = 0, h = 0;  // in: the cell size (picture plus its margins)
    int x = 0, y = 0;  // out: top-left corner of the cell
};

struct PackSize {
    int width = 0, height = 0;
};

// Places every rect inside maxSize x maxSize, or nullopt when they do not
// fit. The same input always gives the same placement.
std::optional<PackSize> packRects(std::vector<PackRect>& rects, int maxSize);

}  // namespace fh::atlas
