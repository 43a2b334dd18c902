#pragma once
// Coverage rasterizer: filled contours by exact signed-area accumulation,
// strokes by distance to segments, and source-over compositing into a
// premultiplied float image. All coordinates here are pixels, y down.
#include <cstdint>
#include <vector>

#include "tools/art/color.h"
#include "tools/art/geom.h"

namespace fh::art {

using Contour = std::vector<Vec2>;  // closed: the last point joins the first

// Premultiplied RGBA, row-major, top row first.
class Image {
public:
    Image() = default;
    Image(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    Color& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    const Color& at(int x, int y) const {
        return pixels_[static_cast<std::size_t>(y) * width_ + x];
    }
    // Straight-alpha 8-bit RGBA bytes, for PNG writing.
    std::vector<std::uint8_t> rgba8() const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color> pixels_;
};

// Coverage 0..1 per pixel over a window of the canvas.
class Mask {
public:
    // A window clipped to a canvas of canvasW x canvasH.
    Mask(int canvasW, int canvasH, int x0, int y0, int x1, int y1);
    // Window covering the box around the points, grown by `pad`, clipped to the canvas.
    static Mask around(int canvasW, int canvasH, const std::vector<Contour>& shapes, double pad);

    int left() const { return x0_; }
    int top() const { return y0_; }
    int width() const { return w_; }
    int height() const { return h_; }
    bool empty() const { return w_ <= 0 || h_ <= 0; }
    float at(int x, int y) const;  // canvas coordinates; 0 outside the window
    float& cell(int x, int y) { return cov_[static_cast<std::size_t>(y - y0_) * w_ + (x - x0_)]; }
    double total() const;  // sum of coverage (area in pixels)

    // Non-zero-like fill: coverage is min(1, |winding area|), exact for simple contours.
    void fill(const std::vector<Contour>& contours);
    // Union with a round-capped stroke along open polylines (closed ones repeat their start).
    void stroke(const std::vector<Contour>& lines, double width, bool closed);
    // this = this * (1 - other)
    void subtract(const Mask& other);

private:
    void accumulateLine(std::vector<float>& acc, Vec2 p, Vec2 q) const;
    void strokeSegment(Vec2 p, Vec2 q, double halfWidth);

    int canvasW_, canvasH_;
    int x0_, y0_, w_, h_;
    std::vector<float> cov_;
};

// Colour per pixel for a paint: solid or a linear gradient between two points.
struct Paint {
    Color c0;
    Color c1;
    bool gradient = false;
    Vec2 g0, g1;  // pixel space
    Color at(double x, double y) const;
};

// Source-over: dst = paint * coverage * alpha + dst * (1 - that).
void composite(Image& dst, const Mask& mask, const Paint& paint, double alpha);

}  // namespace fh::art
