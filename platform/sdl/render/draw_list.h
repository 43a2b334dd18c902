#pragma once
// One frame's drawing as a list of commands. The renderer's walk over the
// scene fills it through the Painter; a backend then draws it: geometry in
// batches where a GPU scales for free (QuadBatch), or pictures scaled once
// and copied pixel for pixel where the CPU fills every pixel (BlitDraw).
// Two commands compare the same exactly when they draw the same pixels,
// which lets a backend keep what did not change since the last frame.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace fh {

struct AtlasRegion;

struct DrawCmd {
    enum class Kind : uint8_t {
        Picture,  // an atlas region, tinted, with Tiled's flips
        Text,     // a label's text picture at its own size; color.a is its alpha
        Plain,    // a quad of one colour
        Rounded,  // a rectangle of one colour with corners rounded by `radius` pixels
    };
    static constexpr uint8_t kFlipH = 1, kFlipV = 2, kFlipD = 4;

    Kind kind = Kind::Picture;
    uint8_t flips = 0;
    bool tile = false;  // Picture: a map's tile, which lies as Tiled's flips lay it
    SDL_Color color{255, 255, 255, 255};
    float radius = 0;
    const AtlasRegion* region = nullptr;
    SDL_Texture* texture = nullptr;  // Text: its picture
    uint64_t textId = 0;             // Text: which picture (textures' addresses are reused)
    int textW = 0, textH = 0;
    // Screen corners TL, TR, BR, BL of the picture as it is meant to be seen.
    SDL_FPoint pos[4]{};

    bool sameAs(const DrawCmd& o) const;
};

struct FrameStats {
    int drawCalls = 0;  // SDL drawing calls
    int shapes = 0;     // pictures, texts and shapes drawn
    int culled = 0;     // drawables skipped as off screen
};

// A reused list: after the first frames it never allocates.
using DrawList = std::vector<DrawCmd>;

// Squares up a quad whose sides are within `slack` pixels of the screen
// axes (upright or a quarter turn); false, untouched, if it is turned more
// than that.
bool straighten(SDL_FPoint pos[4], float slack);

// Whether a quad with these screen corners can touch the screen.
bool onScreen(const SDL_FPoint pos[4], float screenW, float screenH);

// The outline of a rounded rectangle with these corners (TL, TR, BR, BL,
// possibly turned) as a convex polygon, clockwise on screen from the top
// left: kRoundedPoints points.
constexpr int kRoundedSteps = 6;  // segments per corner
constexpr int kRoundedPoints = 4 * (kRoundedSteps + 1);
void roundedOutline(const SDL_FPoint corners[4], float radius, SDL_FPoint out[kRoundedPoints]);

}  // namespace fh
