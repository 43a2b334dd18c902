/*
 * Packs rectangles by trying strips of growing width and keeping the placement with the smallest
 * area. For one strip, the rectangles are placed tallest first on a skyline, the lower edge of
 * what is already filled. The order is fixed once and shared by all trials, so they differ only in
 * width.
 */
#include "tools/atlas/packer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <numeric>

namespace fh::atlas {

namespace {

// y grows downwards. The segments stay sorted by x, touch each other and together span the strip.
struct Segment {
    int x, y, w;  // the skyline: from x, w wide, filled down to y
};

// Packs in the given order into a strip `width` wide; the height used, or
// nullopt when a rect does not fit within maxHeight.
std::optional<int> packStrip(std::vector<PackRect>& rects, const std::vector<size_t>& order,
                             int width, int maxHeight) {
    std::vector<Segment> sky{{0, 0, width}};
    int height = 0;
    for (size_t idx : order) {
        PackRect& r = rects[idx];
        int bestTop = INT_MAX, bestX = 0;
        size_t bestAt = 0;
        for (size_t i = 0; i < sky.size(); ++i) {
            int x = sky[i].x;
            // Segments run left to right, so once one start is too far right, the later ones are
            // too.
            if (x + r.w > width) break;
            int top = 0;
            // A rect that spans several segments has to clear the deepest of them.
            for (size_t j = i; j < sky.size() && sky[j].x < x + r.w; ++j)
                top = std::max(top, sky[j].y);
            // Lowest top wins; on a tie the leftmost, found first.
            if (top < bestTop) {
                bestTop = top;
                bestX = x;
                bestAt = i;
            }
        }
        if (bestTop == INT_MAX || bestTop + r.h > maxHeight) return std::nullopt;
        r.x = bestX;
        r.y = bestTop;
        height = std::max(height, bestTop + r.h);
        // Raise the skyline under the new rect and trim what it covers.
        sky.insert(sky.begin() + static_cast<long>(bestAt), {bestX, bestTop + r.h, r.w});
        for (size_t i = bestAt + 1; i < sky.size();) {
            int end = bestX + r.w;
            if (sky[i].x >= end) break;
            // A new rect at x 0, 30 wide, over a segment at x 20, 40 wide: cut is 10, leaving a
            // segment at x 30, 30 wide.
            int cut = end - sky[i].x;
            if (cut >= sky[i].w) {
                sky.erase(sky.begin() + static_cast<long>(i));
            } else {
                sky[i].x += cut;
                sky[i].w -= cut;
                break;
            }
        }
        // Neighbours at equal depth become one segment, so the search has fewer starts to try.
        for (size_t i = 0; i + 1 < sky.size();) {
            if (sky[i].y == sky[i + 1].y) {
                sky[i].w += sky[i + 1].w;
                sky.erase(sky.begin() + static_cast<long>(i) + 1);
            } else {
                ++i;
            }
        }
    }
    return height;
}

}  // namespace

std::optional<PackSize> packRects(std::vector<PackRect>& rects, int maxSize) {
    // An empty list still gets a size of one pixel, not zero.
    if (rects.empty()) return PackSize{1, 1};
    int64_t area = 0;
    int widest = 0;
    for (auto& r : rects) {
        if (r.w <= 0 || r.h <= 0 || r.w > maxSize || r.h > maxSize) return std::nullopt;
        area += int64_t{r.w} * r.h;
        widest = std::max(widest, r.w);
    }
    if (area > int64_t{maxSize} * maxSize) return std::nullopt;
    // Tallest first fills the skyline evenly; ties keep the input order.
    std::vector<size_t> order(rects.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (rects[a].h != rects[b].h) return rects[a].h > rects[b].h;
        return rects[a].w > rects[b].w;
    });

    std::vector<int> widths;
    // A square of the total area is the starting point, unless the widest rect needs more: area
    // 10000 with a rect 120 wide starts at 120, not 100.
    int start = std::max(widest, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(area)))));
    for (double w = start; w < maxSize; w *= 1.15) widths.push_back(static_cast<int>(w));
    // The full width is always tried last, whatever the steps above reached.
    widths.push_back(maxSize);

    std::optional<PackSize> best;
    // A failed trial leaves trial half rewritten, so a good placement is copied to kept at once.
    std::vector<PackRect> trial = rects, kept;
    for (int w : widths) {
        auto h = packStrip(trial, order, std::min(w, maxSize), maxSize);
        if (!h) continue;
        // Only the width really covered counts: a strip of 200 filled up to 180 is measured as
        // 180.
        int used = 0;
        for (auto& r : trial) used = std::max(used, r.x + r.w);
        int64_t a = int64_t{used} * *h, bestArea = best ? int64_t{best->width} * best->height : 0;
        // On equal areas the shorter long side wins, so 200 x 200 beats 100 x 400.
        if (!best || a < bestArea ||
            (a == bestArea && std::max(used, *h) < std::max(best->width, best->height))) {
            best = PackSize{used, *h};
            kept = trial;
        }
    }
    if (best) rects = kept;
    return best;
}

}  // namespace fh::atlas
