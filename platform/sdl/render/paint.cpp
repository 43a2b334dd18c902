/*
 * Turns pictures, plain shapes and text into corner points and queues them on the QuadBatch, which
 * draws them later. Frame maps positions inside a possibly turned rectangle to screen pixels, so
 * roundedRect() and text() work in the rectangle's own coordinates. Missing regions go to the
 * shared ReportOnce, and visible() adds to the batch's culled count.
 */
#include "platform/sdl/render/paint.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace fh {

namespace {
constexpr int kArcSteps = 6;  // segments per rounded corner
constexpr float kHalfPi = 1.57079632679489661923f;

SDL_FPoint unit(SDL_FPoint v, SDL_FPoint fallback, float& len) {
    len = std::sqrt(v.x * v.x + v.y * v.y);
    return len > 0 ? SDL_FPoint{v.x / len, v.y / len} : fallback;
}
}  // namespace

SDL_Color toSdl(Color c) {
    auto ch = [](float v) {
        // Clamped before scaling so that out-of-range colours cannot wrap in a byte; 0.5 becomes
        // 127.5 and rounds to 128.
        return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

Frame Frame::fromCorners(SDL_FPoint tl, SDL_FPoint tr, SDL_FPoint bl) {
    Frame f;
    f.origin = tl;
    f.right = unit({tr.x - tl.x, tr.y - tl.y}, {1, 0}, f.w);
    // A frame of no height still gets a usable down: right turned by 90 degrees, so (1, 0) gives
    // (0, 1).
    f.down = unit({bl.x - tl.x, bl.y - tl.y}, {-f.right.y, f.right.x}, f.h);
    return f;
}

void Frame::corners(SDL_FPoint out[4]) const {
    out[0] = at(0, 0);
    out[1] = at(w, 0);
    out[2] = at(w, h);
    out[3] = at(0, h);
}

const AtlasRegion* Painter::region(const std::string& name) {
    if (name.empty()) return nullptr;
    const AtlasRegion* r = atlases_.find(name);
    if (!r) reportMissing(name);
    return r;
}

void Painter::reportMissing(const std::string& name) {
    // MapCache builds its keys the same way, so a region missing from both a map and a sprite is
    // reported once.
    report_("region " + name, "missing atlas region \"" + name + "\"");
}

void Painter::picture(const AtlasRegion& r, const SDL_FPoint pos[4], SDL_Color tint, Flips fl) {
    SDL_FPoint uv[4] = {{r.u0, r.v0}, {r.u1, r.v0}, {r.u1, r.v1}, {r.u0, r.v1}};
    // Swapping these two corners mirrors the picture about its top-left to bottom-right diagonal.
    // It must come before the other flips: d then h is a clockwise quarter turn, while h then d
    // would turn it the other way.
    if (fl.d) std::swap(uv[1], uv[3]);
    if (fl.h) {
        std::swap(uv[0], uv[1]);
        std::swap(uv[3], uv[2]);
    }
    if (fl.v) {
        std::swap(uv[0], uv[3]);
        std::swap(uv[1], uv[2]);
    }
    batch_.quad(r.texture, pos, uv, tint);
}

void Painter::plain(const SDL_FPoint pos[4], SDL_Color color) {
    batch_.polygon(pos, 4, color);
}

void Painter::roundedRect(const Frame& f, float radius, SDL_Color color) {
    // The radius is at most half the shorter side, so corner arcs never overlap: 30 on a 100 x 40
    // frame becomes 20.
    float r = std::clamp(radius, 0.0f, std::min(f.w, f.h) / 2);
    if (r < 0.5f) {
        SDL_FPoint c[4];
        f.corners(c);
        plain(c, color);
        return;
    }
    // Corner centres clockwise from top-left (screen y down), each with its
    // quarter arc.
    const float cx[4] = {r, f.w - r, f.w - r, r}, cy[4] = {r, r, f.h - r, f.h - r};
    std::vector<SDL_FPoint> pts;
    pts.reserve(4 * (kArcSteps + 1));
    for (int k = 0; k < 4; ++k) {
        float start = kHalfPi * (2 + k);  // 180°, 270°, 0°, 90° in screen angles
        for (int i = 0; i <= kArcSteps; ++i) {
            float a = start + kHalfPi * i / kArcSteps;
            // The arcs hold 7 points each, 28 in all. The straight sides need no points of their
            // own: they join the end of one arc to the start of the next.
            pts.push_back(f.at(cx[k] + r * std::cos(a), cy[k] + r * std::sin(a)));
        }
    }
    batch_.polygon(pts.data(), static_cast<int>(pts.size()), color);
}

void Painter::text(const Frame& f, const TextCache::Text& t, const std::string& align,
                   uint8_t alpha) {
    float tw = static_cast<float>(t.w), th = static_cast<float>(t.h);
    // Any align other than "left" or "right" centres. Text wider than the frame is not cut: 140
    // pixels in a frame of 100 start at x = -20.
    float x = align == "left" ? 0 : align == "right" ? f.w - tw : (f.w - tw) / 2;
    float y = (f.h - th) / 2;
    SDL_FPoint pos[4] = {f.at(x, y), f.at(x + tw, y), f.at(x + tw, y + th), f.at(x, y + th)};
    if (!visible(pos)) return;
    SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // White leaves the texture's own colour as it is, since TextCache renders the text already
    // coloured; only alpha is applied here.
    batch_.quad(t.texture, pos, uv, {255, 255, 255, alpha});
}

bool Painter::visible(const SDL_FPoint pos[4]) {
    if (onScreen(pos, w_, h_)) return true;
    ++batch_.stats().culled;
    return false;
}

}  // namespace fh
