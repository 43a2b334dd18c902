/*
 * Turns contours into per-pixel coverage and blends paint through that coverage into a
 * premultiplied image. A caller sizes a Mask, usually with around, adds fills or strokes, may
 * subtract another mask, then passes it to composite, which walks just the mask's window. That
 * window is clipped to the canvas size given at construction, and neither cell nor Image::at
 * checks bounds, so a mask must be built with the size of the image it is composited into.
 * Repeated fills and strokes on one mask merge by maximum, which keeps coverage within 0 to 1.
 */
#include "tools/art/raster.h"

#include <algorithm>
#include <cmath>

namespace fh::art {

Image::Image(int width, int height)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

std::vector<std::uint8_t> Image::rgba8() const {
    std::vector<std::uint8_t> out;
    out.reserve(pixels_.size() * 4);
    auto byte = [](double v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
    };
    for (const Color& p : pixels_) {
        const double a = p.a;
        // Dividing by a near-zero alpha would magnify noise, so such pixels become transparent
        // black. The rest are divided to undo the premultiplication: r 0.25 at alpha 0.5 gives
        // 0.5, stored as 128.
        if (a <= 1e-6) {
            out.insert(out.end(), {0, 0, 0, 0});
            continue;
        }
        out.push_back(byte(p.r / a));
        out.push_back(byte(p.g / a));
        out.push_back(byte(p.b / a));
        out.push_back(byte(a));
    }
    return out;
}

Mask::Mask(int canvasW, int canvasH, int x0, int y0, int x1, int y1)
    : canvasW_(canvasW), canvasH_(canvasH) {
    x0_ = std::clamp(x0, 0, canvasW);
    y0_ = std::clamp(y0, 0, canvasH);
    // x1 and y1 are exclusive. An inverted box, or one wholly off the canvas, ends with zero width
    // or height, which empty() reports.
    w_ = std::max(0, std::clamp(x1, 0, canvasW) - x0_);
    h_ = std::max(0, std::clamp(y1, 0, canvasH) - y0_);
    cov_.assign(static_cast<std::size_t>(w_) * static_cast<std::size_t>(h_), 0.f);
}

Mask Mask::around(int canvasW, int canvasH, const std::vector<Contour>& shapes, double pad) {
    double lx = 1e18, ly = 1e18, hx = -1e18, hy = -1e18;
    for (const Contour& c : shapes) {
        for (Vec2 p : c) {
            lx = std::min(lx, p.x);
            ly = std::min(ly, p.y);
            hx = std::max(hx, p.x);
            hy = std::max(hy, p.y);
        }
    }
    // With no points the bounds keep their starting values, lx above hx, and the window is empty.
    // NaN coordinates fail the min and max comparisons, so they do not widen the box.
    if (lx > hx) return Mask(canvasW, canvasH, 0, 0, 0, 0);
    // Clamp before converting so wild coordinates cannot overflow an int.
    auto edge = [](double v) { return static_cast<int>(std::clamp(v, -1e6, 1e6)); };
    return Mask(canvasW, canvasH, edge(std::floor(lx - pad)), edge(std::floor(ly - pad)),
                edge(std::ceil(hx + pad)) + 1, edge(std::ceil(hy + pad)) + 1);
}

float Mask::at(int x, int y) const {
    if (x < x0_ || y < y0_ || x >= x0_ + w_ || y >= y0_ + h_) return 0.f;
    return cov_[static_cast<std::size_t>(y - y0_) * w_ + (x - x0_)];
}

double Mask::total() const {
    double sum = 0;
    for (float v : cov_) sum += v;
    return sum;
}

// Adds the signed area a line contributes to each cell; a running sum along a
// row then gives the coverage. p and q are window coordinates, x within [0, w].
void Mask::accumulateLine(std::vector<float>& acc, Vec2 p, Vec2 q) const {
    // A horizontal line has no height and so adds no signed area; leaving here also keeps the
    // slope division below from dividing by almost zero.
    if (std::fabs(p.y - q.y) < 1e-12) return;
    double dir = 1;
    // Lines are walked downward in y; dir remembers the original direction so that opposite sides
    // of a contour contribute with opposite signs.
    if (p.y > q.y) {
        std::swap(p, q);
        dir = -1;
    }
    const double dxdy = (q.x - p.x) / (q.y - p.y);
    // Two spare columns: a line at x = w_ writes to row[w_] and row[w_ + 1]. This must match the
    // stride used in fill.
    const int stride = w_ + 2;
    int yStart = static_cast<int>(std::floor(std::max(p.y, 0.0)));
    const int yEnd = std::min(h_, static_cast<int>(std::ceil(std::min(q.y, double(h_)))));
    // For a line starting above the window, x is moved along the slope to where the line enters
    // row 0.
    double x = p.x + (std::max(p.y, 0.0) - p.y) * dxdy;
    for (int y = yStart; y < yEnd; ++y) {
        float* row = acc.data() + static_cast<std::size_t>(y) * stride;
        const double dy = std::min(double(y + 1), q.y) - std::max(double(y), p.y);
        // Rounding must never step outside the window's columns.
        x = std::clamp(x, 0.0, double(w_));
        const double xNext = std::clamp(x + dxdy * dy, 0.0, double(w_));
        const double d = dy * dir;
        const double xa = std::min(x, xNext);
        const double xb = std::max(x, xNext);
        const double xaFloor = std::floor(xa);
        const int xai = static_cast<int>(xaFloor);
        const double xbCeil = std::ceil(xb);
        const int xbi = static_cast<int>(xbCeil);
        // Within one column, the crossing's mean x splits d between two cells. A full-height
        // vertical line at x = 2.25 adds 0.75 to cell 2 and 0.25 to cell 3, so the running sum
        // reads 0.75 and then 1 for the cells to the right.
        if (xbi <= xai + 1) {
            const double xmf = 0.5 * (x + xNext) - xaFloor;
            row[xai] += static_cast<float>(d - d * xmf);
            row[xai + 1] += static_cast<float>(d * xmf);
        } else {
            // Across several columns, a0 and am are the small triangles in the first and last
            // cell, and the writes add up to d. From x 0.5 to 2.5 with d = 1, s is 0.5 and a0 and
            // am are 0.0625; the cells get 0.0625, 0.4375, 0.4375 and 0.0625, so the running sum
            // is 0.0625, 0.5, 0.9375, 1.
            const double s = 1.0 / (xb - xa);
            const double xaf = xa - xaFloor;
            const double a0 = 0.5 * s * (1 - xaf) * (1 - xaf);
            const double xbf = xb - xbCeil + 1;
            const double am = 0.5 * s * xbf * xbf;
            row[xai] += static_cast<float>(d * a0);
            if (xbi == xai + 2) {
                row[xai + 1] += static_cast<float>(d * (1 - a0 - am));
            } else {
                const double a1 = s * (1.5 - xaf);
                row[xai + 1] += static_cast<float>(d * (a1 - a0));
                for (int xi = xai + 2; xi < xbi - 1; ++xi) row[xi] += static_cast<float>(d * s);
                const double a2 = a1 + (xbi - xai - 3) * s;
                row[xbi - 1] += static_cast<float>(d * (1 - a2 - am));
            }
            row[xbi] += static_cast<float>(d * am);
        }
        x = xNext;
    }
}

void Mask::fill(const std::vector<Contour>& contours) {
    if (empty()) return;
    const int stride = w_ + 2;
    std::vector<float> acc(static_cast<std::size_t>(stride) * h_, 0.f);
    const double w = w_;
    for (const Contour& c : contours) {
        const std::size_t n = c.size();
        // Fewer than three points enclose no area.
        if (n < 3) continue;
        for (std::size_t i = 0; i < n; ++i) {
            Vec2 p = c[i] - Vec2{double(x0_), double(y0_)};
            Vec2 q = c[(i + 1) % n] - Vec2{double(x0_), double(y0_)};
            if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(q.x) ||
                !std::isfinite(q.y)) {
                continue;
            }
            // Split where the line crosses the window's left and right sides, then clamp:
            // area left of the window counts at its left edge, right of it never matters.
            Vec2 pieces[4] = {p};
            int count = 1;
            double cuts[2] = {0, w};
            double ts[2];
            int nt = 0;
            for (double cx : cuts) {
                // The strict test skips lines that merely touch a side, and it ensures q.x differs
                // from p.x before the division.
                if ((p.x - cx) * (q.x - cx) < 0) ts[nt++] = (cx - p.x) / (q.x - p.x);
            }
            // The cuts were found in side order; a line running right to left needs them swapped
            // to follow its own direction.
            if (nt == 2 && ts[0] > ts[1]) std::swap(ts[0], ts[1]);
            for (int k = 0; k < nt; ++k) pieces[count++] = p + (q - p) * ts[k];
            pieces[count++] = q;
            for (int k = 0; k + 1 < count; ++k) {
                Vec2 a = pieces[k], b = pieces[k + 1];
                a.x = std::clamp(a.x, 0.0, w);
                b.x = std::clamp(b.x, 0.0, w);
                accumulateLine(acc, a, b);
            }
        }
    }
    for (int y = 0; y < h_; ++y) {
        double run = 0;
        const float* row = acc.data() + static_cast<std::size_t>(y) * stride;
        float* out = cov_.data() + static_cast<std::size_t>(y) * w_;
        for (int x = 0; x < w_; ++x) {
            run += row[x];
            // The absolute value makes winding direction irrelevant for a lone contour. Contours
            // in one call share the sum, so an oppositely wound inner one cuts a hole, while
            // separate calls are joined by the maximum.
            out[x] = std::max(out[x], static_cast<float>(std::min(1.0, std::fabs(run))));
        }
    }
}

// Coverage comes from the distance between a pixel centre and the nearest point of the segment,
// over a box clipped to the window so that cell stays in range.
void Mask::strokeSegment(Vec2 p, Vec2 q, double halfWidth) {
    // Clamp in floating point first: a huge width must not overflow an int.
    auto span = [](double lo, double hi, int from, int to) {
        return std::pair<int, int>{
            static_cast<int>(std::clamp(std::floor(lo), double(from), double(to))),
            static_cast<int>(std::clamp(std::ceil(hi), double(from), double(to)))};
    };
    const auto [xa, xb] =
        span(std::min(p.x, q.x) - halfWidth - 1, std::max(p.x, q.x) + halfWidth + 1, x0_, x0_ + w_);
    const auto [ya, yb] =
        span(std::min(p.y, q.y) - halfWidth - 1, std::max(p.y, q.y) + halfWidth + 1, y0_, y0_ + h_);
    const Vec2 d = q - p;
    const double len2 = dot(d, d);
    for (int y = ya; y < yb; ++y) {
        for (int x = xa; x < xb; ++x) {
            const Vec2 c{x + 0.5, y + 0.5};
            // A zero-length segment keeps t at 0 and draws a round dot. Clamping t to the
            // segment's ends is what rounds the caps.
            double t = len2 > 0 ? dot(c - p, d) / len2 : 0;
            t = std::clamp(t, 0.0, 1.0);
            const double dist = length(c - (p + d * t));
            // The edge is a ramp one pixel wide: with halfWidth 2, coverage is 1 at distance 1.5,
            // 0.5 at 2 and 0 at 2.5.
            const double v = std::clamp(halfWidth - dist + 0.5, 0.0, 1.0);
            float& m = cell(x, y);
            // Taking the maximum keeps the joints, where neighbouring segments overlap, from being
            // counted twice.
            m = std::max(m, static_cast<float>(v));
        }
    }
}

void Mask::stroke(const std::vector<Contour>& lines, double width, bool closed) {
    // The negated test rejects a NaN width as well as zero and negative ones.
    if (empty() || !(width > 0)) return;
    const double half = width / 2;
    for (const Contour& line : lines) {
        const std::size_t n = line.size();
        if (n == 1) strokeSegment(line[0], line[0], half);
        for (std::size_t i = 0; i + 1 < n; ++i) strokeSegment(line[i], line[i + 1], half);
        // With two points the closing segment would just retrace the first one.
        if (closed && n > 2) strokeSegment(line[n - 1], line[0], half);
    }
}

void Mask::subtract(const Mask& other) {
    for (int y = 0; y < h_; ++y) {
        for (int x = 0; x < w_; ++x) {
            float& m = cov_[static_cast<std::size_t>(y) * w_ + x];
            // The windows may differ, so the position goes through canvas coordinates; outside the
            // other window at() gives 0 and the coverage is kept.
            m *= 1.f - other.at(x + x0_, y + y0_);
        }
    }
}

Color Paint::at(double x, double y) const {
    if (!gradient) return c0;
    const Vec2 d = g1 - g0;
    const double len2 = dot(d, d);
    // Points beyond either end take that end's colour, and coinciding ends give c0 instead of a
    // division by zero.
    const double t = len2 > 0 ? std::clamp(dot(Vec2{x, y} - g0, d) / len2, 0.0, 1.0) : 0.0;
    return mix(c0, c1, t);
}

void composite(Image& dst, const Mask& mask, const Paint& paint, double alpha) {
    for (int y = mask.top(); y < mask.top() + mask.height(); ++y) {
        for (int x = mask.left(); x < mask.left() + mask.width(); ++x) {
            const float m = mask.at(x, y);
            if (m <= 0.f) continue;
            const Color c = paint.at(x + 0.5, y + 0.5);
            // Paint colours carry straight alpha, so c.r * sa below is the premultiplied source.
            // Opaque paint at coverage 0.5 and alpha 0.5 has sa = 0.25, adding a quarter of its
            // colour and keeping three quarters of the pixel.
            const float sa = static_cast<float>(c.a * m * alpha);
            Color& o = dst.at(x, y);
            o.r = c.r * sa + o.r * (1 - sa);
            o.g = c.g * sa + o.g * (1 - sa);
            o.b = c.b * sa + o.b * (1 - sa);
            o.a = sa + o.a * (1 - sa);
        }
    }
}

}  // namespace fh::art
