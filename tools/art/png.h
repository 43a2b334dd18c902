#pragma once
// Writes an image as PNG (through SDL2_image).
#include <string>

#include "tools/art/raster.h"

namespace fh::art {

// Throws std::runtime_error naming the path on failure.
void writePng(const std::string& path, const Image& image);

}  // namespace fh::art
