#pragma once
// The game as the window runs it, minus the window: the game's registry and
// scenes, physics and animation, a store, and a software renderer drawing
// into an offscreen 1280x720 picture (what a machine without a GPU driver
// gets, and what screenshots use). Benchmarks and the allocation tests load
// the game's own scenes through it.
#include <SDL.h>

#include <map>
#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/scenefile/scene_library.h"
#include "platform/sdl/render/renderer.h"
#include "platform/store/store.h"

namespace fh::testing {

struct RigPaths {
    std::string contentDir;    // content/ of the repository
    std::string generatedDir;  // build/generated: atlases, fonts
};

class GameRig {
public:
    static constexpr int kWidth = 1280, kHeight = 720;

    // Without a store path the store lives in memory only.
    explicit GameRig(const RigPaths& paths, const std::string& storePath = "");
    ~GameRig();
    GameRig(const GameRig&) = delete;
    GameRig& operator=(const GameRig&) = delete;

    // Loads a scene of the scene list now; false with `error`.
    bool load(const std::string& scene, std::string& error);
    // A scene made in code (JSON text) that load() finds under `name`
    // before the scene files.
    void addScene(const std::string& name, std::string json) { made_.add(name, std::move(json)); }
    // One frame of the game at 1/60 s: ticks, physics, animation.
    void update() { engine_->frame(1.0 / 60); }
    // Draws the current scene into the offscreen picture.
    void draw();
    void frame() {
        update();
        draw();
    }

    Engine& engine() { return *engine_; }
    Store& store() { return *store_; }
    Renderer& renderer() { return *renderer_; }
    SDL_Renderer* sdl() { return sdl_; }
    SDL_Surface* picture() { return surface_; }
    const SceneLibrary& scenes() const { return scenes_; }

private:
    // The scene files, and scenes made in code in front of them.
    class Scenes : public SceneProvider {
    public:
        explicit Scenes(SceneLibrary& files) : files_(files) {}
        void add(const std::string& name, std::string json) { made_[name] = std::move(json); }
        std::unique_ptr<Scene> build(Engine& e, const std::string& name,
                                     std::string& error) override;
        std::optional<std::string> nameAt(int i) const override { return files_.nameAt(i); }
        int indexOf(const std::string& name) const override { return files_.indexOf(name); }

    private:
        SceneLibrary& files_;
        std::map<std::string, std::string> made_;
    };

    Registry registry_;
    SceneLibrary scenes_;
    Scenes made_{scenes_};
    DebugLog log_;
    std::unique_ptr<Store> store_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<System> physics_, animation_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::string listError_;
};

// The scenes of content/scenes.json that have a file: the menu, the levels
// built so far, and the gallery and sandbox.
std::vector<std::string> builtScenes(const RigPaths& paths);

}  // namespace fh::testing
