/*
 * Saves an image as a PNG by wrapping its RGBA bytes in a temporary SDL surface.
 */
#include "tools/art/png.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>
#include <vector>

namespace fh::art {

void writePng(const std::string& path, const Image& image) {
    std::vector<std::uint8_t> bytes = image.rgba8();
    // The surface borrows the pixels without copying, so bytes must outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        bytes.data(), image.width(), image.height(), 32, image.width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) throw std::runtime_error(path + ": " + SDL_GetError());
    const int result = IMG_SavePNG(surface, path.c_str());
    // Freed before the result is checked, so a failed save does not leak it.
    SDL_FreeSurface(surface);
    if (result != 0) throw std::runtime_error(path + ": cannot write PNG: " + IMG_GetError());
}

}  // namespace fh::art
