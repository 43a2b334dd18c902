#pragma once
// A picture of a scene without a window: SDL's software renderer on a
// memory surface (needs no video subsystem) gives the same pixels on every
// machine and run, so tests can compare them.
#include <functional>
#include <string>

#include "platform/sdl/render/render_settings.h"

namespace fh {

class Engine;
class Scene;

constexpr int kScreenshotWidth = 1280, kScreenshotHeight = 720;

// Draws the scene at 1280x720 (or the size given) and writes it as a PNG
// (parent folders made). False with a message naming the file when it
// cannot be written.
bool renderScreenshot(Scene& scene, const RenderSettings& settings, const std::string& pngPath,
                      std::string& error, int width = kScreenshotWidth,
                      int height = kScreenshotHeight);

}  // namespace fh

namespace fh {

// The scenario runner's `screenshot FILE [WxH]` command: the current scene
// into FILE (relative to the working folder), at 1280x720 or W x H pixels
// (another screen shape: 1024x768 is a 4:3 tablet). Returns what went
// wrong, or "".
std::function<std::string(Engine&, const std::string&)> screenshotCommand(RenderSettings settings);

}  // namespace fh
