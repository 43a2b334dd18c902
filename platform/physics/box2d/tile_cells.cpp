/*
 * Cuts each row into the longest runs of solid cells, then either stretches a rectangle that
 * reached the row above or starts a new one. The lists between rows hold indices into the result,
 * not pointers, because the result may reallocate as it grows.
 */
#include "platform/physics/box2d/tile_cells.h"

#include "platform/tilemap/tiled_map.h"

namespace fh {

std::vector<CellRect> mergeSolidCells(const std::vector<uint32_t>& gids, int32_t width,
                                      int32_t height) {
    std::vector<CellRect> out;
    if (width <= 0 || height <= 0 || gids.size() < static_cast<size_t>(width) * height) return out;
    auto solid = [&](int32_t col, int32_t row) {
        return (gids[static_cast<size_t>(row) * width + col] & ~TiledMap::kFlipMask) != 0;
    };
    // Rectangles that reach the row above, left to right; runs are found
    // left to right too, so one forward walk pairs them up.
    std::vector<size_t> open, next;
    for (int32_t row = 0; row < height; ++row) {
        next.clear();
        size_t o = 0;
        for (int32_t col = 0; col < width;) {
            if (!solid(col, row)) {
                ++col;
                continue;
            }
            int32_t start = col;
            while (col < width && solid(col, row)) ++col;
            int32_t cols = col - start;
            while (o < open.size() && out[open[o]].col < start) ++o;
            // Start and width must both match: a run of columns 2 to 4 under a rectangle over
            // columns 2 to 5 starts a new one, and the old one, left out of next, stops growing.
            if (o < open.size() && out[open[o]].col == start && out[open[o]].cols == cols) {
                ++out[open[o]].rows;
                next.push_back(open[o]);
            } else {
                out.push_back({start, row, cols, 1});
                next.push_back(out.size() - 1);
            }
        }
        open.swap(next);
    }
    return out;
}

}  // namespace fh
