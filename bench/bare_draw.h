#pragma once
// A frame's draw list through plain SDL calls, as a game written straight
// on SDL would draw it: each atlas picture one texture, SDL_RenderCopyExF
// for every picture (scaled, turned and mirrored by SDL at every call),
// SDL_RenderFillRectF for shapes, the texts' own textures copied. The
// baseline the engine's drawing is measured against.
#include <SDL.h>

#include <unordered_map>

#include "platform/sdl/render/draw_list.h"

namespace fh::bench {

class BareDraw {
public:
    explicit BareDraw(SDL_Renderer* renderer) : sdl_(renderer) {}
    ~BareDraw();
    BareDraw(const BareDraw&) = delete;
    BareDraw& operator=(const BareDraw&) = delete;

    void draw(const DrawList& list, SDL_Color clear);

private:
    SDL_Renderer* sdl_;
    std::unordered_map<const void*, SDL_Texture*> textures_;  // by atlas page
    SDL_Texture* textureOf(const DrawCmd& c);
};

}  // namespace fh::bench
