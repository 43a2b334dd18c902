#pragma once
// What the renderer's walk over the scene draws with: atlas pictures, plain
// and rounded shapes, text and the magenta box of a missing region, each
// one command of the frame's draw list.
#include <SDL.h>

#include <string>

#include "platform/core/math.h"
#include "platform/sdl/render/atlas_set.h"
#include "platform/sdl/render/draw_list.h"
#include "platform/sdl/render/report_once.h"
#include "platform/sdl/render/text_cache.h"

namespace fh {

SDL_Color toSdl(Color c);

// A rectangle on screen, possibly turned (world controls): its top-left
// corner and unit vectors along its width and down its height, in pixels.
struct Frame {
    SDL_FPoint origin{0, 0};
    SDL_FPoint right{1, 0}, down{0, 1};
    float w = 0, h = 0;

    static Frame axisAligned(float x, float y, float w, float h) {
        return {{x, y}, {1, 0}, {0, 1}, w, h};
    }
    // From three screen corners of a parallelogram.
    static Frame fromCorners(SDL_FPoint topLeft, SDL_FPoint topRight, SDL_FPoint bottomLeft);
    SDL_FPoint at(float x, float y) const {
        return {origin.x + right.x * x + down.x * y, origin.y + right.y * x + down.y * y};
    }
    void corners(SDL_FPoint out[4]) const;
};

// Tiled's flip bits of a tile: diagonal first, then horizontal, then vertical.
struct Flips {
    bool h = false, v = false, d = false;
};

class Painter {
public:
    Painter(DrawList& list, FrameStats& stats, const AtlasSet& atlases, ReportOnce& report,
            float screenW, float screenH)
        : list_(list),
          stats_(stats),
          atlases_(atlases),
          report_(report),
          w_(screenW),
          h_(screenH) {}

    // The region, or null: an empty name quietly, a missing one reported once.
    const AtlasRegion* region(const std::string& name);
    void reportMissing(const std::string& name);

    // Corners TL, TR, BR, BL of the picture as it is meant to be seen.
    void picture(const AtlasRegion& r, const SDL_FPoint pos[4], SDL_Color tint, Flips flips = {});
    // A map's tile, turned or mirrored only by Tiled's flips.
    void tile(const AtlasRegion& r, const SDL_FPoint pos[4], Flips flips);
    void plain(const SDL_FPoint pos[4], SDL_Color color);
    void missing(const SDL_FPoint pos[4]) { plain(pos, {255, 0, 255, 255}); }
    void roundedRect(const Frame& f, float radius, SDL_Color color);
    // Text inside the frame, centred vertically; align "left", "center", "right".
    void text(const Frame& f, const TextCache::Text& t, const std::string& align, uint8_t alpha);
    // The same for a run of digits, placed as their whole text would be.
    void text(const Frame& f, const TextCache::Run& run, const std::string& align, uint8_t alpha);
    // False (and counted as culled) when the corners are all off screen.
    bool visible(const SDL_FPoint pos[4]);

private:
    DrawList& list_;
    FrameStats& stats_;
    const AtlasSet& atlases_;
    ReportOnce& report_;
    float w_, h_;
    DrawCmd& add(DrawCmd::Kind kind, const SDL_FPoint pos[4], SDL_Color color);
    void textAt(const Frame& f, const TextCache::Text& t, float x, float y, uint8_t alpha);
    static float alignedX(const Frame& f, int w, const std::string& align);
};

}  // namespace fh
