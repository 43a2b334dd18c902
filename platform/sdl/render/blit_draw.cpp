#include "platform/sdl/render/blit_draw.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/sdl/render/atlas_set.h"
#include "platform/sdl/render/quad_batch.h"

namespace fh {

namespace {

// Quads within this many pixels of upright are drawn upright: bodies at
// rest keep a tilt of a few hundredths of a pixel, and a quarter turn one
// of a millionth. A quarter pixel is a tilt of under 0.6 degrees on a
// 24-pixel sprite: nobody sees it.
constexpr float kUprightSlack = 0.25f;
// The made pictures may hold this many screens' worth of pixels.
constexpr size_t kPictureScreens = 6;
// The kept picture costs one copy of the screen; it is made for commands
// covering at least this share of it.
constexpr float kKeepShare = 0.125f;

bool sameColor(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

struct Box {
    float x0, y0, x1, y1;
};

Box boxOf(const SDL_FPoint p[4]) {
    Box b{p[0].x, p[0].y, p[0].x, p[0].y};
    for (int i = 1; i < 4; ++i) {
        b.x0 = std::min(b.x0, p[i].x);
        b.y0 = std::min(b.y0, p[i].y);
        b.x1 = std::max(b.x1, p[i].x);
        b.y1 = std::max(b.y1, p[i].y);
    }
    return b;
}

// Whole pixels: the size from the picture's own size (so a picture has one
// size wherever it stands, and neighbours never leave a gap), the place
// rounded.
SDL_Rect pixelsOf(const Box& b) {
    return {static_cast<int>(std::lround(b.x0)), static_cast<int>(std::lround(b.y0)),
            static_cast<int>(std::ceil(b.x1 - b.x0 - 1e-3f)),
            static_cast<int>(std::ceil(b.y1 - b.y0 - 1e-3f))};
}

// A map's cells meet edge to edge. Where they meet at a half pixel, float
// error may leave one cell's start a hair below the half and its end on
// it: its start rounds down, the next cell's up, and a column of sky shows
// between them. Such a cell is one pixel wider and reaches the next.
void reachNextCell(const Box& b, SDL_Rect& r) {
    r.w = std::max(r.w, static_cast<int>(std::lround(b.x1)) - r.x);
    r.h = std::max(r.h, static_cast<int>(std::lround(b.y1)) - r.y);
}

int nearestCorner(const SDL_FPoint p[4], float x, float y) {
    int best = 0;
    float d = 1e30f;
    for (int i = 0; i < 4; ++i) {
        float e = std::fabs(p[i].x - x) + std::fabs(p[i].y - y);
        if (e < d) {
            d = e;
            best = i;
        }
    }
    return best;
}

// How the picture with these squared-up corners and flips lies on screen.
Orientation orientationOf(const SDL_FPoint p[4], const Box& b, uint8_t flips) {
    SDL_FPoint uv[4];
    flippedCorners(0, 0, 1, 1, flips, uv);
    SDL_FPoint tl = uv[nearestCorner(p, b.x0, b.y0)];
    SDL_FPoint tr = uv[nearestCorner(p, b.x1, b.y0)];
    SDL_FPoint bl = uv[nearestCorner(p, b.x0, b.y1)];
    Orientation o;
    o.turned = tr.x == tl.x;
    o.flipX = o.turned ? tr.y < tl.y : tr.x < tl.x;
    o.flipY = o.turned ? bl.x < tl.x : bl.y < tl.y;
    return o;
}

// Pictures are made turned by quarter or half turns, or upside down, only
// for a map's tiles, which lie still as Tiled's flips lay them. Anything
// else lies so only while it spins (a saw, a swinging bar), meeting each
// turn now and then: drawn by the triangle filler like the rest of its
// spin, it makes no new picture in the middle of play. Upright it is made,
// facing either way.
bool madeTurned(const DrawCmd& c, Orientation o) {
    return c.tile || !(o.turned || o.flipY);
}

// Whether the picture is seen mirrored: its corners run the other way round.
bool mirrored(const SDL_FPoint p[4]) {
    return (p[1].x - p[0].x) * (p[3].y - p[0].y) - (p[1].y - p[0].y) * (p[3].x - p[0].x) < 0;
}

float length(SDL_FPoint a, SDL_FPoint b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

}  // namespace

BlitDraw::BlitDraw(SDL_Renderer* renderer) : sdl_(renderer), pictures_(renderer) {
    white_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 4, 4);
    if (white_) {
        const uint32_t px[16] = {0xffffffffu, 0xffffffffu, 0xffffffffu, 0xffffffffu,
                                 0xffffffffu, 0xffffffffu, 0xffffffffu, 0xffffffffu,
                                 0xffffffffu, 0xffffffffu, 0xffffffffu, 0xffffffffu,
                                 0xffffffffu, 0xffffffffu, 0xffffffffu, 0xffffffffu};
        SDL_UpdateTexture(white_, nullptr, px, 4 * 4);
        SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
    }
}

BlitDraw::~BlitDraw() {
    if (kept_) SDL_DestroyTexture(kept_);
    if (white_) SDL_DestroyTexture(white_);
}

void BlitDraw::forget() {
    pictures_.clear();
    nToMap_ = 0;
    keptValid_ = false;
    haveLast_ = false;
}

void BlitDraw::run(const DrawList& list, SDL_Color clear, int width, int height,
                   FrameStats& stats) {
    stats_ = &stats;
    if (width != width_ || height != height_) {
        if (kept_) SDL_DestroyTexture(kept_);
        kept_ = nullptr;
        keptValid_ = false;
        width_ = width;
        height_ = height;
    }
    mapMadeUpright();
    // The kept picture is made from the screen itself, never by drawing
    // into it: SDL's blitter maps each picture to one target at a time, and
    // maps it anew, allocating, whenever it is drawn to another.
    const Keep keep = keepPlan(list, clear);
    usedKept_ = keep.to;
    if (keep.from > 0) {
        copy(kept_, 0, 0, width, height);
    } else {
        SDL_SetRenderDrawColor(sdl_, clear.r, clear.g, clear.b, 255);
        SDL_RenderClear(sdl_);
    }
    drawRange(list, keep.from, keep.to);
    if (keep.to > keep.from) readKept(list, keep.to, clear);
    drawRange(list, keep.to, list.size());
    remember(last_, list, list.size());
    lastClear_ = clear;
    haveLast_ = true;
    pictures_.endFrame(kPictureScreens * static_cast<size_t>(width) * static_cast<size_t>(height) *
                       4);
}

// How many commands at the start of the list the kept picture holds, and
// up to which it is to hold them once this frame has drawn them: what held
// still since the last frame, when worth it.
BlitDraw::Keep BlitDraw::keepPlan(const DrawList& list, SDL_Color clear) const {
    auto commonStart = [&list](const DrawList& other) {
        size_t n = 0, end = std::min(list.size(), other.size());
        while (n < end && list[n].sameAs(other[n])) ++n;
        return n;
    };
    size_t start = 0;
    if (keptValid_ && sameColor(keptClear_, clear) && commonStart(keptCmds_) == keptCmds_.size())
        start = keptCmds_.size();
    size_t still = haveLast_ && sameColor(lastClear_, clear) ? commonStart(last_) : 0;
    if (still <= start || !worthKeeping(list, start, still)) return {start, start};
    return {start, still};
}

// The screen, with the first `to` commands of the list drawn, becomes the
// kept picture.
void BlitDraw::readKept(const DrawList& list, size_t to, SDL_Color clear) {
    keptValid_ = false;
    if (!kept_) {
        kept_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                  width_, height_);
        if (!kept_) return;
        SDL_SetTextureBlendMode(kept_, SDL_BLENDMODE_NONE);
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(kept_, nullptr, &pixels, &pitch) != 0) return;
    const bool read =
        SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels, pitch) == 0;
    SDL_UnlockTexture(kept_);
    if (!read) return;
    remember(keptCmds_, list, to);
    keptClear_ = clear;
    keptValid_ = true;
}

// The first n commands of the list, in a copy as roomy as the list: a frame
// longer than any before grows the list (once), not the copies as well.
void BlitDraw::remember(DrawList& copy, const DrawList& list, size_t n) {
    if (copy.capacity() < list.capacity()) copy.reserve(list.capacity());
    copy.assign(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(n));
}

bool BlitDraw::worthKeeping(const DrawList& list, size_t from, size_t to) const {
    float area = 0, screen = static_cast<float>(width_) * static_cast<float>(height_);
    for (size_t i = from; i < to && area < screen * kKeepShare; ++i) {
        Box b = boxOf(list[i].pos);
        float w = std::min(b.x1, static_cast<float>(width_)) - std::max(b.x0, 0.0f);
        float h = std::min(b.y1, static_cast<float>(height_)) - std::max(b.y0, 0.0f);
        if (w > 0 && h > 0) area += w * h;
    }
    return area >= screen * kKeepShare;
}

void BlitDraw::drawRange(const DrawList& list, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) draw(list[i]);
}

void BlitDraw::draw(const DrawCmd& c) {
    SDL_FPoint p[4] = {c.pos[0], c.pos[1], c.pos[2], c.pos[3]};
    const bool upright = straighten(p, kUprightSlack);
    const Box b = boxOf(p);
    SDL_Rect r = pixelsOf(b);
    if (c.tile && upright) reachNextCell(b, r);
    switch (c.kind) {
        case DrawCmd::Kind::Picture: {
            Orientation o = upright ? orientationOf(p, b, c.flips) : Orientation{};
            if (upright && madeTurned(c, o)) {
                // One whose pixels all fall off the screen (it only touches
                // it) is not made yet: made now, it would be mapped to the
                // screen at its first copy there, in a later frame.
                if (r.w <= 0 || r.h <= 0 || r.x >= width_ || r.y >= height_ || r.x + r.w <= 0 ||
                    r.y + r.h <= 0)
                    return;
                copy(pictures_.picture(*c.region, r.w, r.h, o, c.color), r.x, r.y, r.w, r.h);
                return;
            }
            const float sideW = length(c.pos[0], c.pos[1]), sideH = length(c.pos[0], c.pos[3]);
            const int w = static_cast<int>(std::lround(sideW));
            const int h = static_cast<int>(std::lround(sideH));
            if (w <= 0 || h <= 0) return;
            SDL_FPoint uv[4];
            flippedCorners(0, 0, 1, 1, c.flips, uv);
            makeUpright(c, sideW, sideH);
            geometry(pictures_.picture(*c.region, w, h, {}, {255, 255, 255, 255},
                                       ScaledPictures::Drawn::Filled),
                     c.pos, uv, c.color, upright);
            return;
        }
        case DrawCmd::Kind::Text: {
            // Text is made at its size: only its place is rounded, unless a
            // mirrored or turned canvas carries it.
            if (upright && !orientationOf(p, b, 0).bits()) {
                SDL_SetTextureAlphaMod(c.texture, c.color.a);
                copy(c.texture, r.x, r.y, c.textW, c.textH);
                return;
            }
            const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            geometry(c.texture, c.pos, uv, c.color, upright);
            return;
        }
        case DrawCmd::Kind::Plain: {
            if (upright) {
                if (r.w <= 0 || r.h <= 0) return;
                SDL_SetRenderDrawBlendMode(
                    sdl_, c.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(sdl_, c.color.r, c.color.g, c.color.b, c.color.a);
                SDL_RenderFillRect(sdl_, &r);
                ++stats_->drawCalls;
                return;
            }
            fan(c.pos, 4, c.color);
            return;
        }
        case DrawCmd::Kind::Rounded: {
            if (upright) {
                stats_->drawCalls += pictures_.rounded(r.x, r.y, r.w, r.h, c.radius, c.color);
                return;
            }
            SDL_FPoint outline[kRoundedPoints];
            roundedOutline(c.pos, c.radius, outline);
            fan(outline, kRoundedPoints, c.color);
            return;
        }
    }
}

// A sprite drawn tilted is mostly one that spins (a saw, a swinging bar):
// it comes back upright now and then, often with another frame of its
// animation than the last time, and would make its upright picture then,
// in the middle of play. It is made with the tilted one instead. (One
// picture for both would not do: SDL's blitter maps a picture anew,
// allocating, when it was last drawn the other way.)
void BlitDraw::makeUpright(const DrawCmd& c, float sideW, float sideH) {
    // The size the upright path gives a quad with these sides (pixelsOf).
    const int w = static_cast<int>(std::ceil(sideW - 1e-3f));
    const int h = static_cast<int>(std::ceil(sideH - 1e-3f));
    if (w <= 0 || h <= 0 || c.tile) return;  // a map's tiles do not spin
    // Upright, with its corners running the way they run now.
    SDL_FPoint up[4] = {{0, 0}, {sideW, 0}, {sideW, sideH}, {0, sideH}};
    if (mirrored(c.pos)) {
        std::swap(up[0], up[1]);
        std::swap(up[2], up[3]);
    }
    const Orientation o = orientationOf(up, boxOf(up), c.flips);
    if (!madeTurned(c, o)) return;
    const size_t before = pictures_.count();
    SDL_Texture* t = pictures_.picture(*c.region, w, h, o, c.color);
    if (t && pictures_.count() > before && nToMap_ < toMap_.size()) toMap_[nToMap_++] = {t, w, h};
}

// SDL maps a picture to the screen, allocating, at its first copy there.
// The upright pictures made in the last frame are copied once before this
// one clears the screen (or copies the kept picture over all of it), so
// their first real copy makes nothing and none of them is seen. None was
// let go since: a picture drawn in a frame outlives its end.
void BlitDraw::mapMadeUpright() {
    for (size_t i = 0; i < nToMap_; ++i) {
        SDL_Rect to{0, 0, toMap_[i].w, toMap_[i].h};
        SDL_RenderCopy(sdl_, toMap_[i].texture, nullptr, &to);
    }
    nToMap_ = 0;
}

void BlitDraw::copy(SDL_Texture* t, int x, int y, int w, int h) {
    if (!t) return;
    SDL_Rect to{x, y, w, h};
    SDL_RenderCopy(sdl_, t, nullptr, &to);
    ++stats_->drawCalls;
}

// SDL's software renderer takes two triangles that make a rectangle square
// to the screen for a copy, and copies one turned or mirrored through
// temporary pictures it makes and frees at every call. A quad square to the
// screen that still comes here (a spinning saw at exactly a half turn,
// whose turned picture is not made) is filled as four triangles about its
// centre, which no two make such a rectangle.
void BlitDraw::geometry(SDL_Texture* t, const SDL_FPoint pos[4], const SDL_FPoint uv[4],
                        SDL_Color color, bool square) {
    if (!t) return;
    SDL_Vertex v[5];
    for (int i = 0; i < 4; ++i) v[i] = {pos[i], color, uv[i]};
    if (!square) {
        const int index[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(sdl_, t, v, 4, index, 6);
    } else {
        auto mid = [](SDL_FPoint a, SDL_FPoint b) {
            return SDL_FPoint{(a.x + b.x) / 2, (a.y + b.y) / 2};
        };
        v[4] = {mid(pos[0], pos[2]), color, mid(uv[0], uv[2])};
        const int index[12] = {4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0};
        SDL_RenderGeometry(sdl_, t, v, 5, index, 12);
    }
    ++stats_->drawCalls;
}

// A convex polygon of one colour: textured with white, since SDL fills a
// blended plain triangle through buffers it makes at every call.
void BlitDraw::fan(const SDL_FPoint* points, int count, SDL_Color color) {
    if (!white_ || count < 3 || count > kRoundedPoints) return;
    SDL_Vertex v[kRoundedPoints];
    int index[3 * (kRoundedPoints - 2)];
    for (int i = 0; i < count; ++i) v[i] = {points[i], color, {0.5f, 0.5f}};
    int n = 0;
    for (int i = 1; i + 1 < count; ++i) {
        index[n++] = 0;
        index[n++] = i;
        index[n++] = i + 1;
    }
    SDL_RenderGeometry(sdl_, white_, v, count, index, n);
    ++stats_->drawCalls;
}

}  // namespace fh
