/*
 * Turns shapes, pictures and text placed by a Frame or four corners into commands on the frame's
 * draw list; nothing reaches the screen here. Every command goes through add(), which also counts
 * it. Pictures, tiles and plain or rounded shapes are added without a visibility test, leaving
 * visible() to the caller, whereas textAt() tests each piece of text itself.
 */
#include "platform/sdl/render/paint.h"

#include <algorithm>
#include <cmath>

namespace fh {

namespace {
// A zero-length side yields the fallback instead of a division by zero; the length comes back
// through len.
SDL_FPoint unit(SDL_FPoint v, SDL_FPoint fallback, float& len) {
    len = std::sqrt(v.x * v.x + v.y * v.y);
    return len > 0 ? SDL_FPoint{v.x / len, v.y / len} : fallback;
}
}  // namespace

SDL_Color toSdl(Color c) {
    auto ch = [](float v) {
        // Clamped before scaling, since a value past 1 would not fit a Uint8; 0.5 gives 127.5,
        // rounded to 128.
        return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

Frame Frame::fromCorners(SDL_FPoint tl, SDL_FPoint tr, SDL_FPoint bl) {
    Frame f;
    f.origin = tl;
    f.right = unit({tr.x - tl.x, tr.y - tl.y}, {1, 0}, f.w);
    // Needs f.right already set: without a height, down is right turned a quarter, {1, 0} giving
    // {0, 1}.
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
    if (!r) {
        reportMissing(name);
        return nullptr;
    }
    // Read the region's atlas now, even if the region is off screen: the
    // pictures of a scene's objects are read in its first frame, not when
    // an object first comes into view in the middle of play.
    if (r->page) r->page->pixels();
    return r;
}

void Painter::reportMissing(const std::string& name) {
    report_("region " + name, "missing atlas region \"" + name + "\"");
}

// The returned reference holds only until the next add(), which may reallocate the list.
DrawCmd& Painter::add(DrawCmd::Kind kind, const SDL_FPoint pos[4], SDL_Color color) {
    DrawCmd& c = list_.emplace_back();
    c.kind = kind;
    c.color = color;
    std::copy(pos, pos + 4, c.pos);
    ++stats_.shapes;
    return c;
}

void Painter::picture(const AtlasRegion& r, const SDL_FPoint pos[4], SDL_Color tint, Flips fl) {
    DrawCmd& c = add(DrawCmd::Kind::Picture, pos, tint);
    c.region = &r;
    c.flips = static_cast<uint8_t>((fl.h ? DrawCmd::kFlipH : 0) | (fl.v ? DrawCmd::kFlipV : 0) |
                                   (fl.d ? DrawCmd::kFlipD : 0));
}

void Painter::tile(const AtlasRegion& r, const SDL_FPoint pos[4], Flips flips) {
    picture(r, pos, {255, 255, 255, 255}, flips);
    // picture() has just appended exactly one command, so back() is this tile.
    list_.back().tile = true;
}

void Painter::plain(const SDL_FPoint pos[4], SDL_Color color) {
    add(DrawCmd::Kind::Plain, pos, color);
}

void Painter::roundedRect(const Frame& f, float radius, SDL_Color color) {
    SDL_FPoint c[4];
    f.corners(c);
    // A 100 by 40 frame caps a radius of 30 at 20.
    float r = std::clamp(radius, 0.0f, std::min(f.w, f.h) / 2);
    if (r < 0.5f) {
        plain(c, color);
        return;
    }
    add(DrawCmd::Kind::Rounded, c, color).radius = r;
}

float Painter::alignedX(const Frame& f, int w, const std::string& align) {
    float tw = static_cast<float>(w);
    // Any other align centres, and text wider than the frame then overhangs both sides: 140 in 100
    // starts at -20.
    return align == "left" ? 0 : align == "right" ? f.w - tw : (f.w - tw) / 2;
}

void Painter::text(const Frame& f, const TextCache::Text& t, const std::string& align,
                   uint8_t alpha) {
    textAt(f, t, alignedX(f, t.w, align), (f.h - static_cast<float>(t.h)) / 2, alpha);
}

void Painter::text(const Frame& f, const TextCache::Run& run, const std::string& align,
                   uint8_t alpha) {
    // Aligned once by the run's full width; at[i] then offsets each part from that start.
    float x = alignedX(f, run.w, align), y = (f.h - static_cast<float>(run.h)) / 2;
    for (size_t i = 0; i < run.count; ++i)
        textAt(f, *run.parts[i], x + static_cast<float>(run.at[i]), y, alpha);
}

void Painter::textAt(const Frame& f, const TextCache::Text& t, float x, float y, uint8_t alpha) {
    float tw = static_cast<float>(t.w), th = static_cast<float>(t.h);
    SDL_FPoint pos[4] = {f.at(x, y), f.at(x + tw, y), f.at(x + tw, y + th), f.at(x, y + th)};
    if (!visible(pos)) return;
    DrawCmd& c = add(DrawCmd::Kind::Text, pos, {255, 255, 255, alpha});
    c.texture = alpha < 255 && t.fading ? t.fading : t.texture;
    c.textId = t.id;
    c.textW = t.w;
    c.textH = t.h;
}

bool Painter::visible(const SDL_FPoint pos[4]) {
    if (onScreen(pos, w_, h_)) return true;
    ++stats_.culled;
    return false;
}

}  // namespace fh
