/*
 * Turns a scene into one frame in two stages: the drawing methods record commands into a shared
 * draw list through a Painter, then a single backend plays that list, either blits or batched
 * triangles. The constructor picks the backend once and loads the atlases to suit it. World parts
 * are recorded before screen controls, and old text pictures are dropped after the frame is drawn.
 */
#include "platform/sdl/render/renderer.h"

#include <filesystem>

#include "platform/core/scene.h"
#include "platform/render/drawables.h"
#include "platform/sdl/render/view.h"

namespace fh {

namespace fs = std::filesystem;

namespace {
// An explicit setting wins. Under Auto, a null renderer or a failed query counts as a GPU, so the
// batched path is taken.
bool useBlits(SDL_Renderer* renderer, RenderSettings::Backend backend) {
    if (backend != RenderSettings::Backend::Auto) return backend == RenderSettings::Backend::Blits;
    SDL_RendererInfo info;
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 &&
           (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}
}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, RenderSettings settings)
    : sdl_(renderer),
      settings_(std::move(settings)),
      report_(settings_.report),
      maps_(settings_.mapDir, atlases_, report_),
      text_(renderer, (fs::path(settings_.generatedDir) / "fonts" / "DejaVuSans.ttf").string(),
            report_),
      batch_(renderer) {
    // The choice must come first: blits_ being set decides both the fade twins and whether atlases
    // keep pixels or textures.
    if (useBlits(renderer, settings_.backend)) blits_ = std::make_unique<BlitDraw>(renderer);
    text_.keepFadeTwins(blits_ != nullptr);
    atlases_.load(renderer, (fs::path(settings_.generatedDir) / "atlas").string(), report_,
                  blits_ ? AtlasSet::Keep::Pixels : AtlasSet::Keep::Textures);
}

Renderer::~Renderer() = default;

double Renderer::now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void Renderer::draw(Scene& scene, int width, int height) {
    stats_ = {};
    // Seconds since construction, read once so the whole frame shares one time.
    frameTime_ = now();
    // Another scene draws other pictures: let go of the last one's.
    if (scene.name() != sceneName_) {
        if (blits_) blits_->forget();
        sceneName_ = scene.name();
    }
    Camera* camera = mainCamera(scene);
    SDL_Color bg = toSdl(camera ? camera->background : settings_.clearColor);
    list_.clear();
    Painter painter(list_, stats_, atlases_, report_, static_cast<float>(width),
                    static_cast<float>(height));
    if (camera) {
        View view = View::of(*camera, width, height);
        drawWorld(scene, view, painter);
        drawWorldCanvases(scene, view, painter);
    }
    drawScreen(scene, width, height, painter);
    if (blits_) {
        blits_->run(list_, bg, width, height, stats_);
    } else {
        SDL_SetRenderDrawColor(sdl_, bg.r, bg.g, bg.b, 255);
        SDL_RenderClear(sdl_);
        SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
        batch_.run(list_, stats_);
    }

    // Runs at most once a second. The limit is four bytes per screen pixel, 3,686,400 at 1280x720,
    // widened before multiplying so large sizes don't overflow int.
    if (frameTime_ - lastEvict_ >= 1) {
        // The texts of one screen stay however long unseen (see evict).
        text_.evict(frameTime_, settings_.textCacheSeconds,
                    static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
        lastEvict_ = frameTime_;
    }
}

}  // namespace fh
