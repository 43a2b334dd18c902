/*
 * Lays out the frames of several models on one opaque preview image. The first pass renders the
 * frames and assigns positions, since the sheet's size is known only after the last row; the
 * second fills the background and copies the cells in.
 */
#include "tools/art/sheet.h"

#include <algorithm>

#include "tools/art/render.h"

namespace fh::art {

namespace {

// In sheet pixels, not scaled by zoom; also the margin around the sheet.
constexpr int kGap = 6;

// x and y are the top left corner on the sheet, while origin is in unzoomed image pixels.
struct Cell {
    Image image;
    Vec2 origin;
    int x = 0, y = 0;
};

void blitCell(Image& sheet, const Cell& c, int zoom) {
    const int w = c.image.width() * zoom, h = c.image.height() * zoom;
    const int originRow = static_cast<int>(c.origin.y * zoom);
    const int originCol = static_cast<int>(c.origin.x * zoom);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int sx = c.x + x, sy = c.y + y;
            if (sx >= sheet.width() || sy >= sheet.height()) continue;
            // Squares of 8 sheet pixels, whatever the zoom.
            const bool dark = ((x / 8) + (y / 8)) % 2 == 0;
            float g = dark ? 0.78f : 0.86f;
            Color bg{g, g, g, 1};
            // Marks the origin with a full-width line and a tick reaching 5 pixels above and
            // below. It belongs to the background, so opaque art hides it.
            if (y == originRow || (x == originCol && std::abs(y - originRow) < 6)) {
                bg = {0.9f, 0.45f, 0.45f, 1};
            }
            const Color& p = c.image.at(x / zoom, y / zoom);
            // The image is premultiplied, so its colour is added without another multiplication by
            // alpha.
            sheet.at(sx, sy) = {p.r + bg.r * (1 - p.a), p.g + bg.g * (1 - p.a),
                                p.b + bg.b * (1 - p.a), 1};
        }
    }
}

}  // namespace

Image contactSheet(const std::vector<const Model*>& models, int zoom, int maxWidth) {
    zoom = std::max(1, zoom);
    std::vector<Cell> cells;
    int x = kGap, y = kGap, rowHeight = 0, width = 0;
    auto newRow = [&] {
        // Does nothing on an empty row, so back-to-back calls leave no blank band.
        if (rowHeight == 0) return;
        y += rowHeight + kGap;
        x = kGap;
        rowHeight = 0;
    };
    for (const Model* model : models) {
        const Clip* lastClip = nullptr;
        bool first = true;
        for (const FrameJob& job : frameJobs(*model)) {
            if (first || job.clip != lastClip) {
                // Stills share a row; each animated clip starts its own.
                if (!(job.clip && job.clip->still && lastClip && lastClip->still)) newRow();
            }
            first = false;
            lastClip = job.clip;
            Cell cell{renderFrame(*model, job.clip, job.frame), canvasOf(*model, job.clip).origin};
            const int w = cell.image.width() * zoom, h = cell.image.height() * zoom;
            // With maxWidth 100 and cells 40 wide, the second ends at 98 with its gap and fits,
            // and the third wraps. A cell that is too wide still goes at the start of a row, so
            // the sheet can exceed maxWidth.
            if (x > kGap && x + w + kGap > maxWidth) newRow();
            cell.x = x;
            cell.y = y;
            x += w + kGap;
            rowHeight = std::max(rowHeight, h);
            width = std::max(width, x);
            cells.push_back(std::move(cell));
        }
        newRow();
        y += kGap;  // a wider gap between models
    }
    // Without any models the width is 0, so the minimum of 1 keeps the image valid.
    Image sheet(std::max(width, 1), std::max(y, 1));
    for (int yy = 0; yy < sheet.height(); ++yy) {
        for (int xx = 0; xx < sheet.width(); ++xx) sheet.at(xx, yy) = {0.25f, 0.26f, 0.3f, 1};
    }
    for (const Cell& c : cells) blitCell(sheet, c, zoom);
    return sheet;
}

}  // namespace fh::art
