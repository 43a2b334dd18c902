/*
 * Draws one frame of a scene into a memory surface and saves it as a PNG, and wraps that as a text
 * command. The command splits its argument into a file name and an optional size, then hands both
 * to the drawing function. Errors come back as text, and an empty string means success.
 */
#include "platform/sdl/render/screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>

#include "platform/core/engine.h"
#include "platform/sdl/render/renderer.h"

namespace fh {

bool renderScreenshot(Scene& scene, const RenderSettings& settings, const std::string& pngPath,
                      std::string& error, int width, int height) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        error = std::string("cannot make a picture to draw on: ") + SDL_GetError();
        return false;
    }
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    bool ok = sdl != nullptr;
    if (!ok) error = std::string("cannot draw offscreen: ") + SDL_GetError();
    if (ok) {
        {
            // The inner scope ends the Renderer before its SDL renderer is destroyed, since its
            // destructor still frees textures that belong to it.
            Renderer renderer(sdl, settings);
            renderer.draw(scene, width, height);
            // SDL may queue draw calls; presenting carries them out, so the surface holds the
            // picture before it is saved.
            SDL_RenderPresent(sdl);
        }
        SDL_DestroyRenderer(sdl);
        std::filesystem::path path(pngPath);
        // A folder that can't be made isn't reported here; the save below then fails and gives the
        // message.
        std::error_code ec;
        if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
        ok = IMG_SavePNG(surface, pngPath.c_str()) == 0;
        if (!ok) error = pngPath + ": cannot write the screenshot: " + IMG_GetError();
    }
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace fh

namespace fh {

std::function<std::string(Engine&, const std::string&)> screenshotCommand(RenderSettings settings) {
    return [settings = std::move(settings)](Engine& engine, const std::string& args) {
        // For blank input find_last_not_of gives npos, and adding 1 wraps to 0, leaving an empty
        // name.
        std::string file = args.substr(0, args.find_last_not_of(" \t") + 1);
        int width = kScreenshotWidth, height = kScreenshotHeight;
        // A last word WxH is the picture's size.
        if (size_t gap = file.find_last_of(" \t"); gap != std::string::npos) {
            int w = 0, h = 0;
            char end = 0;
            // The extra %c catches trailing characters: "1024x768" yields 2 and is a size,
            // "1024x768a" yields 3 and stays part of the name.
            if (std::sscanf(file.c_str() + gap + 1, "%dx%d%c", &w, &h, &end) == 2) {
                if (w < 16 || h < 16 || w > 4096 || h > 4096)
                    return std::string("screenshot: a size from 16x16 to 4096x4096");
                width = w;
                height = h;
                // "out.png 1024x768" has its gap at 7, so "out.png" remains.
                file = file.substr(0, file.find_last_not_of(" \t", gap) + 1);
            }
        }
        if (file.empty()) return std::string("screenshot needs a FILE");
        if (!engine.scene()) return std::string("screenshot: no scene is loaded");
        std::string error;
        return renderScreenshot(*engine.scene(), settings, file, error, width, height)
                   ? std::string()
                   : error;
    };
}

}  // namespace fh
