#pragma once
// The backend for renderers on a GPU: the frame's draw list as textured
// and plain triangles, each run of one texture in a single
// SDL_RenderGeometry call, so a level of one atlas is a few calls. The GPU
// scales and turns pictures for free.
#include <SDL.h>

#include <vector>

#include "platform/sdl/render/draw_list.h"

namespace fh {

class QuadBatch {
public:
    explicit QuadBatch(SDL_Renderer* renderer);

    void run(const DrawList& list, FrameStats& stats);

private:
    SDL_Renderer* renderer_;
    bool software_ = false;  // straightens near-upright quads (see quad())
    SDL_Texture* texture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    FrameStats* stats_ = nullptr;
    void use(SDL_Texture* texture);
    // Corners in screen pixels and texture coordinates, in order around the
    // quad. A null texture draws the colour alone.
    void quad(SDL_Texture* texture, const SDL_FPoint pos[4], const SDL_FPoint uv[4],
              SDL_Color color);
    // A convex polygon of plain colour, as a fan around its first point.
    void polygon(const SDL_FPoint* points, int count, SDL_Color color);
    void flush();
};

// The texture coordinates of a region's corners as the picture is meant to
// be seen (TL, TR, BR, BL) after Tiled's flips.
void flippedCorners(float u0, float v0, float u1, float v1, uint8_t flips, SDL_FPoint uv[4]);

}  // namespace fh
