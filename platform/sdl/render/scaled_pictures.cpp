#include "platform/sdl/render/scaled_pictures.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/sdl/render/atlas_set.h"
#include "platform/sdl/render/draw_list.h"

namespace fh {

namespace {

constexpr int kAlphaStep = 8;  // 3 % of full: no eye tells the steps of a fade apart

uint32_t packed(SDL_Color c) {
    return uint32_t{c.r} << 24 | uint32_t{c.g} << 16 | uint32_t{c.b} << 8 | c.a;
}

SDL_Surface* argb(int w, int h) {
    return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
}

uint32_t* row(SDL_Surface* s, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
}

// Multiplies in the tint as SDL's colour and alpha modulation would at
// every draw.
void tintPixels(SDL_Surface* s, SDL_Color t) {
    if (t.r == 255 && t.g == 255 && t.b == 255 && t.a == 255) return;
    for (int y = 0; y < s->h; ++y) {
        uint32_t* p = row(s, y);
        for (int x = 0; x < s->w; ++x) {
            uint32_t v = p[x];
            uint32_t a = (v >> 24) * t.a / 255, r = ((v >> 16) & 255) * t.r / 255;
            uint32_t g = ((v >> 8) & 255) * t.g / 255, b = (v & 255) * t.b / 255;
            p[x] = a << 24 | r << 16 | g << 8 | b;
        }
    }
}

bool opaque(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        const uint32_t* p = row(s, y);
        for (int x = 0; x < s->w; ++x)
            if ((p[x] >> 24) != 255) return false;
    }
    return true;
}

}  // namespace

size_t ScaledPictures::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<const void*>{}(k.source);
    for (uint32_t v : {static_cast<uint32_t>(k.w), static_cast<uint32_t>(k.h), k.shape, k.rgba})
        h = h * 1000003u ^ v;
    return h;
}

ScaledPictures::~ScaledPictures() {
    clear();
}

void ScaledPictures::clear() {
    for (auto& [k, e] : entries_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    entries_.clear();
    bytes_ = 0;
}

ScaledPictures::Entry* ScaledPictures::find(const Key& k) {
    auto it = entries_.find(k);
    if (it == entries_.end()) return nullptr;
    it->second.used = frame_;
    return &it->second;
}

SDL_Texture* ScaledPictures::keep(const Key& k, SDL_Surface* pixels) {
    SDL_Texture* t = nullptr;
    if (pixels) {
        t = SDL_CreateTextureFromSurface(renderer_, pixels);
        // Fully opaque pictures (skies, earth) are copied, not blended.
        if (t)
            SDL_SetTextureBlendMode(t, opaque(pixels) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_FreeSurface(pixels);
    }
    // A failure is kept too (a null picture), so it is not retried every frame.
    ++made_;
    Entry& e = entries_[k];
    e.texture = t;
    e.bytes = t ? static_cast<size_t>(k.w) * static_cast<size_t>(k.h) * 4 : 0;
    e.used = frame_;
    bytes_ += e.bytes;
    return t;
}

SDL_Texture* ScaledPictures::picture(const AtlasRegion& r, int w, int h, Orientation o,
                                     SDL_Color tint, Drawn drawn) {
    // A fading picture goes through every alpha; in steps of kAlphaStep it
    // makes a few dozen pictures once instead of one in almost every frame.
    if (tint.a != 255)
        tint.a = static_cast<uint8_t>(
            std::min(255, (tint.a + kAlphaStep / 2) / kAlphaStep * kAlphaStep));
    Key k{&r, w, h, o.bits() | (drawn == Drawn::Filled ? kFilledBit : 0u), packed(tint)};
    if (Entry* e = find(k)) return e->texture;
    SDL_Surface* page = r.page ? r.page->pixels() : nullptr;
    if (!page || w <= 0 || h <= 0) return keep(k, nullptr);
    // The region at its size along its own axes, then laid on the screen's.
    int sw = o.turned ? h : w, sh = o.turned ? w : h;
    SDL_Surface* scaled = argb(sw, sh);
    SDL_Rect from{r.x, r.y, r.w, r.h}, to{0, 0, sw, sh};
    if (!scaled || SDL_SoftStretchLinear(page, &from, scaled, &to) != 0) {
        if (scaled) SDL_FreeSurface(scaled);
        return keep(k, nullptr);
    }
    SDL_Surface* out = scaled;
    if (o.turned || o.flipX || o.flipY) {
        out = argb(w, h);
        if (out) {
            for (int y = 0; y < h; ++y) {
                uint32_t* dst = row(out, y);
                int ay = o.flipY ? h - 1 - y : y;
                for (int x = 0; x < w; ++x) {
                    int ax = o.flipX ? w - 1 - x : x;
                    dst[x] = o.turned ? row(scaled, ax)[ay] : row(scaled, ay)[ax];
                }
            }
        }
        SDL_FreeSurface(scaled);
    }
    if (out) tintPixels(out, tint);
    return keep(k, out);
}

namespace {

constexpr int kBlock = 64;  // side of the one-colour block rounded boxes are copied from
const char kBlockTag = 0;   // the block's key source, apart from any region

// The pixels of row y of a w x h box rounded along outline p: [x0, x1), the
// same outline the GPU draws, filled where a pixel's centre is inside.
void roundedRow(const SDL_FPoint* p, int w, int y, int& x0, int& x1) {
    float cy = static_cast<float>(y) + 0.5f;
    float lo = static_cast<float>(w), hi = 0;
    for (int i = 0; i < kRoundedPoints; ++i) {
        SDL_FPoint a = p[i], b = p[(i + 1) % kRoundedPoints];
        if ((a.y <= cy) == (b.y <= cy)) continue;
        float x = a.x + (cy - a.y) * (b.x - a.x) / (b.y - a.y);
        lo = std::min(lo, x);
        hi = std::max(hi, x);
    }
    // The pixels whose centres lie in [lo, hi): found near lo and hi and
    // settled with the same float test a pixel-by-pixel walk would make.
    auto inside = [&](int x) {
        float cx = static_cast<float>(x) + 0.5f;
        return cx >= lo && cx < hi;
    };
    auto clampX = [w](float v) {
        return static_cast<int>(std::clamp(v, 0.0f, static_cast<float>(w)));
    };
    int a = clampX(std::ceil(lo - 0.5f));
    while (a > 0 && static_cast<float>(a - 1) + 0.5f >= lo) --a;
    while (a < w && static_cast<float>(a) + 0.5f < lo) ++a;
    int b = std::max(a, clampX(std::ceil(hi - 0.5f)));
    while (b > a && !inside(b - 1)) --b;
    while (b < w && inside(b)) ++b;
    if (a < b && inside(a)) {
        x0 = a;
        x1 = b;
    } else {
        x0 = w;
        x1 = 0;
    }
}

void outlineOf(int w, int h, uint32_t quarters, SDL_FPoint p[kRoundedPoints]) {
    const SDL_FPoint corners[4] = {{0, 0},
                                   {static_cast<float>(w), 0},
                                   {static_cast<float>(w), static_cast<float>(h)},
                                   {0, static_cast<float>(h)}};
    roundedOutline(corners, static_cast<float>(quarters) / 4, p);
}

uint32_t argbOf(SDL_Color c) {
    return uint32_t{c.a} << 24 | uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b;
}

}  // namespace

int ScaledPictures::rounded(int x, int y, int w, int h, float radius, SDL_Color color) {
    if (w <= 0 || h <= 0) return 0;
    auto quarters = static_cast<uint32_t>(std::lround(std::max(radius, 0.0f) * 4));
    Key k{nullptr, w, h, quarters, packed(color)};
    auto copyWhole = [&](SDL_Texture* t) {
        if (!t) return 0;
        SDL_Rect to{x, y, w, h};
        SDL_RenderCopy(renderer_, t, nullptr, &to);
        return 1;
    };
    if (Entry* e = find(k)) return copyWhole(e->texture);
    // A box larger than the screen (a dimmer laid over all of it) would be
    // a picture bigger than the screen of which only a part shows, and one
    // that holds most of the budget: its rows on screen are copied instead.
    int screenW = 0, screenH = 0;
    SDL_GetRendererOutputSize(renderer_, &screenW, &screenH);
    if (int64_t{w} * h > int64_t{screenW} * screenH)
        return roundedRows(x, y, w, h, quarters, color, screenW, screenH);
    auto end = askedBefore_.begin() + static_cast<std::ptrdiff_t>(nAskedBefore_);
    auto before =
        std::find_if(askedBefore_.begin(), end, [&](const Asked& a) { return a.key == k; });
    const int held = before == end ? 1 : before->frames + 1;
    if (held < kHeldFrames) {
        if (nAsked_ < kAskedBoxes) asked_[nAsked_++] = {k, held};
        return roundedRows(x, y, w, h, quarters, color, screenW, screenH);
    }
    SDL_Surface* s = argb(w, h);
    if (!s) return copyWhole(keep(k, nullptr));
    SDL_FPoint p[kRoundedPoints];
    outlineOf(w, h, quarters, p);
    const uint32_t fill = argbOf(color);
    for (int yy = 0; yy < h; ++yy) {
        int x0 = 0, x1 = 0;
        roundedRow(p, w, yy, x0, x1);
        uint32_t* dst = row(s, yy);
        for (int xx = 0; xx < w; ++xx) dst[xx] = xx >= x0 && xx < x1 ? fill : 0;
    }
    return copyWhole(keep(k, s));
}

// A block of one colour, blended as a rounded box's own picture is.
SDL_Texture* ScaledPictures::block(SDL_Color color) {
    Key k{&kBlockTag, kBlock, kBlock, 0, packed(color)};
    if (Entry* e = find(k)) return e->texture;
    SDL_Surface* s = argb(kBlock, kBlock);
    if (s) SDL_FillRect(s, nullptr, argbOf(color));
    SDL_Texture* t = keep(k, s);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

// Runs of rows with the same span are copied as one rectangle, in blocks;
// rows and columns off the screen are left out.
int ScaledPictures::roundedRows(int x, int y, int w, int h, uint32_t quarters, SDL_Color color,
                                int screenW, int screenH) {
    SDL_Texture* t = block(color);
    if (!t) return 0;
    const int top = std::max(0, -y), bottom = std::min(h, screenH - y);
    const int left = std::max(0, -x), right = std::min(w, screenW - x);
    SDL_FPoint p[kRoundedPoints];
    outlineOf(w, h, quarters, p);
    auto span = [&](int row, int& x0, int& x1) {
        roundedRow(p, w, row, x0, x1);
        x0 = std::max(x0, left);
        x1 = std::min(x1, right);
    };
    int copies = 0;
    // The row that ends a run starts the next one with the span found for it.
    int x0 = 0, x1 = 0;
    if (top < bottom) span(top, x0, x1);
    for (int y0 = top; y0 < bottom;) {
        int y1 = y0 + 1, a = 0, b = 0;
        for (; y1 < bottom; ++y1) {
            span(y1, a, b);
            if (a != x0 || b != x1) break;
        }
        for (int by = y0; by < y1; by += kBlock)
            for (int bx = x0; bx < x1; bx += kBlock) {
                SDL_Rect from{0, 0, std::min(kBlock, x1 - bx), std::min(kBlock, y1 - by)};
                SDL_Rect to{x + bx, y + by, from.w, from.h};
                SDL_RenderCopy(renderer_, t, &from, &to);
                ++copies;
            }
        y0 = y1;
        x0 = a;
        x1 = b;
    }
    return copies;
}

void ScaledPictures::endFrame(size_t budgetBytes) {
    while (bytes_ > budgetBytes) {
        auto oldest = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->second.used < frame_ &&
                (oldest == entries_.end() || it->second.used < oldest->second.used))
                oldest = it;
        if (oldest == entries_.end()) break;  // everything left is on screen
        if (oldest->second.texture) SDL_DestroyTexture(oldest->second.texture);
        bytes_ -= oldest->second.bytes;
        entries_.erase(oldest);
        ++dropped_;
    }
    askedBefore_ = asked_;
    nAskedBefore_ = nAsked_;
    nAsked_ = 0;
    ++frame_;
}

}  // namespace fh
