/*
 * Sets up the atlases, maps, text and batch, and runs each frame: clear the screen, queue the
 * world if there is a camera, queue the screen controls on top, then flush. The caches and the
 * batch live across frames, while a Painter is made for each one.
 */
#include "platform/sdl/render/renderer.h"

#include <filesystem>

#include "platform/core/scene.h"
#include "platform/render/drawables.h"
#include "platform/sdl/render/view.h"

namespace fh {

namespace fs = std::filesystem;

Renderer::Renderer(SDL_Renderer* renderer, RenderSettings settings)
    : sdl_(renderer),
      settings_(std::move(settings)),
      report_(settings_.report),
      maps_(settings_.mapDir, atlases_, report_),
      text_(renderer, (fs::path(settings_.generatedDir) / "fonts" / "DejaVuSans.ttf").string(),
            report_),
      batch_(renderer) {
    // maps_ already holds a reference to atlases_, but looks up regions only when a map is
    // prepared, after this load.
    atlases_.load(renderer, (fs::path(settings_.generatedDir) / "atlas").string(), report_);
}

Renderer::~Renderer() = default;

double Renderer::now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void Renderer::draw(Scene& scene, int width, int height) {
    batch_.stats() = {};
    frameTime_ = now();
    Camera* camera = mainCamera(scene);
    SDL_Color bg = toSdl(camera ? camera->background : settings_.clearColor);
    SDL_SetRenderDrawColor(sdl_, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(sdl_);
    // SDL uses this mode for shapes without a texture; translucent plain colours depend on it.
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);

    Painter painter(batch_, atlases_, report_, static_cast<float>(width),
                    static_cast<float>(height));
    if (camera) {
        View view = View::of(*camera, width, height);
        drawWorld(scene, view, painter);
        drawWorldCanvases(scene, view, painter);
    }
    drawScreen(scene, width, height, painter);
    batch_.flush();
    // Copied after the flush, which adds the last draw call.
    stats_ = batch_.stats();

    // Runs at most once a second, and after the flush, because queued quads hold bare pointers to
    // text textures.
    if (frameTime_ - lastEvict_ >= 1) {
        text_.evict(frameTime_, settings_.textCacheSeconds);
        lastEvict_ = frameTime_;
    }
}

}  // namespace fh
