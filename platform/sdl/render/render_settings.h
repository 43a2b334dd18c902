#pragma once
// What the renderer reads and where it reports: the one definition a host
// (window, screenshot, test) fills in.
#include <functional>
#include <string>

#include "platform/core/math.h"

namespace fh {

struct RenderSettings {
    // Build outputs: every atlas in <generatedDir>/atlas (NAME.json beside
    // NAME.png) and the font <generatedDir>/fonts/DejaVuSans.ttf.
    std::string generatedDir = "generated";
    // TileMap files (Tiled JSON).
    std::string mapDir = "content/maps";
    // Fills the screen when the scene has no main camera (menus).
    Color clearColor{24 / 255.0f, 28 / 255.0f, 48 / 255.0f, 1};
    // A label's text picture unused for this long may be dropped, once the
    // texts hold more than a screen of pixels (or after ten times as long).
    double textCacheSeconds = 3;
    // How the frame reaches the pixels: Auto copies pictures made at their
    // size on SDL's software renderer and sends batched geometry to a GPU.
    enum class Backend { Auto, Batched, Blits };
    Backend backend = Backend::Auto;
    // Content problems (a missing region, an unreadable atlas, map or font),
    // each reported once. Null: printed to stderr.
    std::function<void(const std::string&)> report;
};

}  // namespace fh
