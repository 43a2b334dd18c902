#pragma once
// Drawing tests: atlases made with the atlas tool from plain pictures, the
// game's font, scenes built from text or fixture files with the platform's
// components, and an offscreen software renderer to read pixels back.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/register.h"
#include "platform/scenefile/scene_library.h"
#include "platform/sdl/render/render_settings.h"
#include "platform/sdl/render/renderer.h"
#include "platform/store/store.h"
#include "store_temp_dir.h"
#include "tools/atlas/atlas_build.h"

namespace fh::test {

inline atlas::Image solidPicture(int w, int h, atlas::Rgba c) {
    atlas::Image img(w, h);
    for (auto& p : img.pixels) p = c;
    return img;
}

// A generated folder as the build makes it: atlas/test.png + .json from the
// given pictures (by region name), and fonts/DejaVuSans.ttf.
inline void makeGeneratedDir(const std::filesystem::path& dir,
                             const std::map<std::string, atlas::Image>& pictures) {
    namespace fs = std::filesystem;
    std::string error;
    for (auto& [name, img] : pictures) {
        fs::path png = dir / "sources" / (name + ".png");
        fs::create_directories(png.parent_path());
        ASSERT_TRUE(atlas::savePng(png.string(), img, error)) << error;
    }
    atlas::Atlas a;
    ASSERT_TRUE(atlas::buildAtlas((dir / "sources").string(), {}, a, error)) << error;
    ASSERT_TRUE(atlas::writeAtlas(a, (dir / "atlas/test.png").string(),
                                  (dir / "atlas/test.json").string(), error))
        << error;
    fs::create_directories(dir / "fonts");
    fs::copy_file(FH_FONT_FILE, dir / "fonts/DejaVuSans.ttf");
}

// Scenes of the platform's own components, outside any engine frame.
class RenderScenes {
public:
    RenderScenes() : library_({FH_FIXTURE_DIR}), engine_(registry_, store_, log_, library_) {
        registerPlatform(registry_);
    }
    std::unique_ptr<Scene> fromText(const std::string& json) {
        std::string error;
        auto s = SceneLibrary::buildFromText(engine_, "Test", 0, json, "test.json", error);
        EXPECT_TRUE(s) << error;
        return s;
    }
    std::unique_ptr<Scene> fixture(const std::string& name) {
        std::string error;
        auto s = library_.build(engine_, name, error);
        EXPECT_TRUE(s) << error;
        return s;
    }

private:
    Registry registry_;
    Store store_;
    DebugLog log_;
    SceneLibrary library_;
    Engine engine_;
};

// An SDL software renderer drawing into memory.
class Offscreen {
public:
    Offscreen(int w, int h)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr) {}
    ~Offscreen() {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Color pixel(int x, int y) const { return pixelOf(surface_, x, y); }
    // Every pixel drawn so far, row by row.
    std::vector<uint32_t> pixels() const {
        std::vector<uint32_t> out(static_cast<size_t>(surface_->w) * surface_->h);
        for (int y = 0; y < surface_->h; ++y)
            std::memcpy(&out[static_cast<size_t>(y) * surface_->w],
                        static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch,
                        static_cast<size_t>(surface_->w) * 4);
        return out;
    }

    static SDL_Color pixelOf(SDL_Surface* s, int x, int y) {
        SDL_Color c{0, 0, 0, 0};
        auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        uint32_t v = 0;
        std::memcpy(&v, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
        SDL_GetRGBA(v, s->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }

private:
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
};

// A drawing test: a generated folder of its own, the platform's scenes, an
// offscreen screen (1280x720 unless the test says otherwise) and the
// renderer's reports kept in order.
class RenderTest : public ::testing::Test {
protected:
    explicit RenderTest(int width = 1280, int height = 720) : screen{width, height} {}

    StoreTempDir dir;
    RenderScenes scenes;
    Offscreen screen;
    std::vector<std::string> reports;
    std::unique_ptr<Renderer> renderer;

    // Settings drawing from `generatedDir` whose reports land in `reports`.
    RenderSettings settings(const std::filesystem::path& generatedDir) {
        RenderSettings s;
        s.generatedDir = generatedDir.string();
        s.report = [this](const std::string& m) { reports.push_back(m); };
        return s;
    }
    // The test's renderer, on the test's own generated folder.
    void startRenderer() {
        renderer = std::make_unique<Renderer>(screen.renderer(), settings(dir.path()));
    }
};

inline std::string rgb(SDL_Color c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

// Within `tolerance` on each of r, g, b.
inline bool near(SDL_Color a, SDL_Color b, int tolerance = 2) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

}  // namespace fh::test
