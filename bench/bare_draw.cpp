/*
 * Replays a finished draw list command by command, turning each four-cornered quad back into the
 * upright rectangle, angle and flips that SDL's copy calls take. Pictures get their texture
 * through a cache keyed by atlas page, filled on first use and kept until the object is destroyed.
 * That has to happen before the renderer goes, since the textures belong to it.
 */
#include "bench/bare_draw.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/render/atlas_set.h"

namespace fh::bench {

BareDraw::~BareDraw() {
    for (auto& [page, t] : textures_)
        if (t) SDL_DestroyTexture(t);
}

SDL_Texture* BareDraw::textureOf(const DrawCmd& c) {
    AtlasPage* page = c.region->page;
    // A region without a page brings its own texture, which is not cached and so not destroyed
    // here.
    if (!page) return c.region->texture;
    // A failed creation stays in the map as null: it is not tried again, and draw skips the
    // picture.
    auto [it, made] = textures_.try_emplace(page, nullptr);
    if (made && page->pixels()) {
        it->second = SDL_CreateTextureFromSurface(sdl_, page->pixels());
        if (it->second) SDL_SetTextureBlendMode(it->second, SDL_BLENDMODE_BLEND);
    }
    return it->second;
}

void BareDraw::draw(const DrawList& list, SDL_Color clear) {
    SDL_SetRenderDrawColor(sdl_, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(sdl_);
    for (const DrawCmd& c : list) {
        const SDL_FPoint* p = c.pos;
        // Corners run round the quad from p[0], so side lengths and the middle of a diagonal give
        // the unturned rectangle. For (10,0), (10,20), (0,20), (0,0) that is 20 by 10 about
        // (5,10), with an angle of 90.
        float w = std::hypot(p[1].x - p[0].x, p[1].y - p[0].y);
        float h = std::hypot(p[3].x - p[0].x, p[3].y - p[0].y);
        float cx = (p[0].x + p[2].x) / 2, cy = (p[0].y + p[2].y) / 2;
        SDL_FRect to{cx - w / 2, cy - h / 2, w, h};
        switch (c.kind) {
            case DrawCmd::Kind::Picture: {
                SDL_Texture* t = textureOf(c);
                if (!t) break;
                const AtlasRegion& r = *c.region;
                SDL_Rect from{r.x, r.y, r.w, r.h};
                // A quad whose sides turn the other way round is mirrored.
                float cross =
                    (p[1].x - p[0].x) * (p[3].y - p[0].y) - (p[1].y - p[0].y) * (p[3].x - p[0].x);
                // A mirrored quad and kFlipH cancel out.
                int flip = (cross < 0) != ((c.flips & DrawCmd::kFlipH) != 0) ? SDL_FLIP_HORIZONTAL
                                                                             : SDL_FLIP_NONE;
                if (c.flips & DrawCmd::kFlipV) flip |= SDL_FLIP_VERTICAL;
                double angle = std::atan2(p[1].y - p[0].y, p[1].x - p[0].x) * 180 / M_PI;
                // The top edge of a mirrored quad runs backwards. From (20,0) to (0,0) it gives
                // 180, and the half turn added makes 360, leaving just the flip.
                if (cross < 0) angle += 180;
                // Modulation stays on the texture, which many pictures share, so it is set for
                // every copy.
                SDL_SetTextureColorMod(t, c.color.r, c.color.g, c.color.b);
                SDL_SetTextureAlphaMod(t, c.color.a);
                SDL_RenderCopyExF(sdl_, t, &from, &to, angle, nullptr,
                                  static_cast<SDL_RendererFlip>(flip));
                break;
            }
            case DrawCmd::Kind::Text: {
                SDL_FRect at{p[0].x, p[0].y, static_cast<float>(c.textW),
                             static_cast<float>(c.textH)};
                SDL_SetTextureAlphaMod(c.texture, c.color.a);
                SDL_RenderCopyF(sdl_, c.texture, nullptr, &at);
                break;
            }
            case DrawCmd::Kind::Plain:
            case DrawCmd::Kind::Rounded:
                SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(sdl_, c.color.r, c.color.g, c.color.b, c.color.a);
                SDL_RenderFillRectF(sdl_, &to);
                break;
        }
    }
    // SDL may queue draw calls; flushing makes their work fall inside this call, where the caller
    // times it.
    SDL_RenderFlush(sdl_);
}

}  // namespace fh::bench
