/*
 * Draws simple shapes from signed distances and writes a list of them as PNGs. A sample point's
 * distance to the shape's edge decides whether it is empty, outline or fill, and the samples of a
 * pixel are averaged into its colour and alpha. Writing a list also brings the output folder in
 * line with it: PNGs that are no longer named are removed, and atlas.json is copied or removed to
 * match the list's folder.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "tools/atlas/shapes.h"

namespace fh::atlas {

namespace fs = std::filesystem;

namespace {

constexpr int kSamples = 4;  // per pixel side: 16 samples smooth the edges

float length(float x, float y) {
    return std::sqrt(x * x + y * y);
}

// The box is shrunk by radius, measured, then grown again, which rounds the corners. The first
// term counts outside the shrunk box, the second inside. For a 10 x 10 box with radius 0, the
// point (5, 9) gives qx -5 and qy -1, so the distance is -1.
float boxDistance(float px, float py, float cx, float cy, float hx, float hy, float radius) {
    float qx = std::fabs(px - cx) - (hx - radius), qy = std::fabs(py - cy) - (hy - radius);
    return length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) -
           radius;
}

// Exact for a circle. For a stretched ellipse only the sign and the zero line are exact: with
// radii 10 and 5, a point 5 beyond the rim along x gives 2.5.
float ellipseDistance(float px, float py, float cx, float cy, float rx, float ry) {
    return (length((px - cx) / rx, (py - cy) / ry) - 1) * std::min(rx, ry);
}

// Distance to the line through a and b, positive on its right: outside of
// a counter-clockwise polygon.
float edgeDistance(float px, float py, float ax, float ay, float bx, float by) {
    float ex = bx - ax, ey = by - ay, len = length(ex, ey);
    return ((px - ax) * ey - (py - ay) * ex) / len;
}

// Measures to the nearest point of an upright line from y0 to y1, then takes off the radius. clamp
// needs y0 <= y1.
float capsuleDistance(float px, float py, float cx, float y0, float y1, float r) {
    float y = std::clamp(py, y0, y1);
    return length(px - cx, py - y) - r;
}

struct Shape {
    // Held by reference, so the definition must outlive the Shape. It is declared before w and h,
    // whose initialisers read it.
    const ShapeDef& s;
    float w = static_cast<float>(s.width), h = static_cast<float>(s.height);

    // Signed distance in pixels, y up from the bottom edge; negative inside.
    float distance(float x, float y) const {
        if (s.shape == "rect") return boxDistance(x, y, w / 2, h / 2, w / 2, h / 2, 0);
        if (s.shape == "roundrect")
            return boxDistance(x, y, w / 2, h / 2, w / 2, h / 2, std::min(w, h) * 0.25f);
        if (s.shape == "circle") return ellipseDistance(x, y, w / 2, h / 2, w / 2, h / 2);
        // The corners run counter-clockwise, so inside is negative for all three edges, and the
        // largest distance decides.
        if (s.shape == "triangle")
            return std::max({edgeDistance(x, y, 0, 0, w, 0), edgeDistance(x, y, w, 0, w / 2, h),
                             edgeDistance(x, y, w / 2, h, 0, 0)});
        // hero: a capsule body under a round head.
        float r = std::min(w * 0.36f, h * 0.18f);
        // r is at most 0.18 h, so the lower end lies at 0.2 h or less, below the upper end at 0.5
        // h.
        float body = capsuleDistance(x, y, w / 2, r + h * 0.02f, h * 0.5f, r);
        float head = length(x - w / 2, y - h * 0.78f) - std::min(w * 0.3f, h * 0.2f);
        // The smaller distance joins the two parts into one outline, with no line where they
        // overlap.
        return std::min(body, head);
    }
    // The hero's eye, on the side it faces (right).
    bool inEye(float x, float y) const {
        if (s.shape != "hero") return false;
        float hr = std::min(w * 0.3f, h * 0.2f);
        return length(x - (w / 2 + hr * 0.45f), y - (h * 0.78f + hr * 0.1f)) < hr * 0.22f;
    }
};

Rgba darker(Rgba c) {
    return {static_cast<uint8_t>(c.r / 4), static_cast<uint8_t>(c.g / 4),
            static_cast<uint8_t>(c.b / 4), c.a};
}

}  // namespace

Image drawShape(const ShapeDef& def) {
    Image img(def.width, def.height);
    Shape shape{def};
    // About 6% of the shorter side, but at least one pixel: a 64 x 64 shape gets 4, a 10 x 10
    // shape gets 1. Without an outline it is 0, and then the test against -outline below never
    // picks the outline colour.
    float outline =
        def.hasOutline ? std::max(1.0f, std::round(std::min(shape.w, shape.h) * 0.06f)) : 0;
    Rgba eye = def.hasOutline ? def.outline : darker(def.fill);
    for (int py = 0; py < def.height; ++py) {
        for (int px = 0; px < def.width; ++px) {
            double r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Samples sit in the middle of their cells, at 0.125, 0.375, 0.625 and 0.875
                    // of the pixel.
                    float x = px + (sx + 0.5f) / kSamples;
                    float y = shape.h - (py + (sy + 0.5f) / kSamples);  // rows go down
                    float d = shape.distance(x, y);
                    if (d > 0) continue;
                    const Rgba& c = shape.inEye(x, y) ? eye : d > -outline ? def.outline : def.fill;
                    double ca = c.a / 255.0;
                    // Colours are weighted by alpha, so see-through samples do not tint the
                    // average; channel divides the weight out again.
                    r += c.r * ca;
                    g += c.g * ca;
                    b += c.b * ca;
                    a += ca;
                }
            }
            // A pixel without coverage stays fully transparent, and the division by a below is
            // avoided.
            if (a <= 0) continue;
            auto channel = [&](double v) { return static_cast<uint8_t>(std::lround(v / a)); };
            // Alpha is averaged over all 16 samples, empty ones included: 8 opaque samples give
            // 127.5, rounded to 128.
            img.at(px, py) = {channel(r), channel(g), channel(b),
                              static_cast<uint8_t>(std::lround(a * 255 / (kSamples * kSamples)))};
        }
    }
    return img;
}

bool drawShapeFile(const std::string& listPath, const std::string& outDir, std::string& error) {
    std::ifstream in(listPath);
    if (!in) {
        error = listPath + ": cannot read the file";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::vector<ShapeDef> defs;
    // The list is parsed in full before the output folder is touched, so a bad line changes
    // nothing on disk.
    if (!parseShapes(text.str(), listPath, defs, error)) return false;

    std::error_code ec;
    fs::create_directories(outDir, ec);
    std::set<fs::path> written;
    for (auto& s : defs) {
        fs::path out = fs::path(outDir) / (s.name + ".png");
        fs::create_directories(out.parent_path(), ec);
        if (!savePng(out.string(), drawShape(s), error)) return false;
        // Stored in normal form because the walk below may spell the same path differently.
        written.insert(out.lexically_normal());
    }
    // Pictures of shapes taken off the list would stay in the atlas.
    std::vector<fs::path> stale;
    for (auto it = fs::recursive_directory_iterator(outDir, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->path().extension() == ".png" && !written.count(it->path().lexically_normal()))
            stale.push_back(it->path());
    // Removed only after the walk, since deleting entries during it could affect what the iterator
    // still visits.
    for (auto& p : stale) fs::remove(p, ec);
    fs::path config = fs::path(listPath).parent_path() / "atlas.json";
    fs::path copy = fs::path(outDir) / "atlas.json";
    if (fs::exists(config))
        fs::copy_file(config, copy, fs::copy_options::overwrite_existing, ec);
    else
        fs::remove(copy, ec);
    // ec is reset by each call, so this tests the copy or removal just above. Removing a file that
    // does not exist is no error.
    if (ec) {
        error = copy.string() + ": cannot write the file: " + ec.message();
        return false;
    }
    return true;
}

}  // namespace fh::atlas
