#pragma once
// An RGBA picture in memory (straight alpha, rows from the top) and its PNG
// files, through SDL_image.
#include <cstdint>
#include <string>
#include <vector>

namespace fh::atlas {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

struct Image {
    int width = 0, height = 0;
    std::vector<Rgba> pixels;  // width * height, row-major from the top

    Image() = default;
    Image(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h) {}
    Rgba& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Rgba& at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// False with a message naming the file when it cannot be read or written.
bool loadPng(const std::string& path, Image& out, std::string& error);
bool savePng(const std::string& path, const Image& img, std::string& error);

}  // namespace fh::atlas
