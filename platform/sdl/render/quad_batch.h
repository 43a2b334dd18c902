#pragma once
// Collects textured and plain shapes and draws each run of one texture with
// a single SDL_RenderGeometry call: a level of one atlas is a few calls.
#include <SDL.h>

#include <vector>

namespace fh {

struct FrameStats {
    int drawCalls = 0;  // SDL_RenderGeometry calls
    int shapes = 0;     // quads and polygons sent
    int culled = 0;     // drawables skipped as off screen
};

class QuadBatch {
public:
    explicit QuadBatch(SDL_Renderer* renderer);

    // Corners in screen pixels and texture coordinates, in order around the
    // quad (top-left, top-right, bottom-right, bottom-left of the picture).
    // A null texture draws the colour alone.
    void quad(SDL_Texture* texture, const SDL_FPoint pos[4], const SDL_FPoint uv[4],
              SDL_Color color);
    // A convex polygon of plain colour, as a fan around its first point.
    void polygon(const SDL_FPoint* points, int count, SDL_Color color);
    void flush();

    FrameStats& stats() { return stats_; }

private:
    SDL_Renderer* renderer_;
    bool software_ = false;  // straightens near-upright quads (see quad())
    SDL_Texture* texture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    FrameStats stats_;
    void use(SDL_Texture* texture);
};

// Squares up a quad whose sides are within `slack` pixels of the screen
// axes (upright or a quarter turn); false, untouched, if it is turned more
// than that.
bool straighten(SDL_FPoint pos[4], float slack);

// Whether a quad with these screen corners can touch the screen.
bool onScreen(const SDL_FPoint pos[4], float screenW, float screenH);

}  // namespace fh
