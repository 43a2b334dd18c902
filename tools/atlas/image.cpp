/*
 * Moves pictures between PNG files and Image buffers by way of SDL surfaces, with four bytes to a
 * pixel. The surfaces made here are freed before returning, on failure too.
 */
#include "tools/atlas/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace fh::atlas {

bool loadPng(const std::string& path, Image& out, std::string& error) {
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) {
        error = path + ": cannot read the PNG: " + IMG_GetError();
        return false;
    }
    // RGBA32 means the bytes r, g, b, a in memory on either byte order, which is the layout of
    // Rgba.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) {
        error = path + ": cannot convert the picture: " + SDL_GetError();
        return false;
    }
    out = Image(s->w, s->h);
    SDL_LockSurface(s);
    // Copied row by row because a surface row may be padded: pitch can be larger than width * 4.
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&out.at(0, y), static_cast<const uint8_t*>(s->pixels) + y * s->pitch,
                    static_cast<size_t>(s->w) * 4);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return true;
}

bool savePng(const std::string& path, const Image& img, std::string& error) {
    static_assert(sizeof(Rgba) == 4);
    // The surface borrows the pixels of img instead of copying them, and freeing it leaves them
    // alone.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(img.pixels.data()), img.width,
                                           img.height, 32, img.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        error = path + ": cannot make the picture: " + SDL_GetError();
        return false;
    }
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) error = path + ": cannot write the PNG: " + IMG_GetError();
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace fh::atlas
