#pragma once
// The solid cells of a tile layer as few rectangles, so a map costs few
// fixtures: each run of cells in a row is one rectangle, and runs with the
// same columns in consecutive rows grow into one taller rectangle.
#include <cstdint>
#include <vector>

namespace fh {

struct CellRect {
    int32_t col = 0, row = 0;    // top-left cell; row 0 is the map's top row
    int32_t cols = 0, rows = 0;  // extent in cells
    bool operator==(const CellRect&) const = default;
};

// gids: width*height, row-major from the top; 0 is an empty cell.
std::vector<CellRect> mergeSolidCells(const std::vector<uint32_t>& gids, int32_t width,
                                      int32_t height);

}  // namespace fh
