// One frame of a busy level: 300 physics bodies and 2,000 sprites, updated,
// stepped and drawn into an offscreen 1280x720 target. BM_Frame_Engine runs
// the engine (frame, physics system, renderer); BM_Frame_Bare does the same
// work by hand: Box2D stepping the same world and one SDL_RenderGeometry of
// the same quads. BM_Frame_Engine's counter `vs_bare` is the ratio of the
// two, each iteration running one frame of each (aim: at most 1.3); its
// time is the engine's frame alone. The crates settle and fall asleep
// there; in BM_Frame_EngineAwake sleep is off in both worlds, so every
// crate is simulated in every step and physics is in the comparison.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "bench/crate_stacks.h"
#include "platform/core/engine.h"
#include "platform/physics/box2d/physics_system.h"
#include "platform/register.h"
#include "platform/scenefile/scene_library.h"
#include "platform/sdl/render/renderer.h"
#include "platform/store/store.h"

namespace {

constexpr int kColumns = 30, kRows = 10;  // 300 crates in stacks
constexpr int kDecor = 1700;              // plus 1,700 coins: 2,000 sprites
constexpr int kW = 1280, kH = 720;
constexpr float kViewHeight = 24;  // world units on screen
constexpr int kSettleFrames = 120;
const std::string kGenerated = FH_GENERATED_DIR;

float crateX(int c) {
    return c * 1.6f - kColumns * 0.8f;
}
float crateY(int r) {
    return 0.45f + r * 0.85f;
}
float decorX(int i) {
    return (i % 68) * 0.55f - 18.5f;
}
float decorY(int i) {
    return 9.5f + (i / 68) * 0.42f;
}

std::string levelScene() {
    std::string s = R"({"objects": [
      {"name": "Camera", "pos": [0, 8, 0], "components": [{"class": "Camera", "height": 24}]},
      {"name": "Ground", "pos": [0, -0.5, 0], "components": [{"class": "BoxCollider", "size": [80, 1, 0]}]})";
    for (int c = 0; c < kColumns; ++c)
        for (int r = 0; r < kRows; ++r)
            s +=
                R"(, {"name": "C)" + std::to_string(c * kRows + r) + R"(", "pos": [)" +
                std::to_string(crateX(c)) + ", " + std::to_string(crateY(r)) +
                R"(, 0], "components": [{"class": "Body"}, {"class": "BoxCollider", "size": [0.8, 0.8, 0]},
                 {"class": "SpriteRenderer", "sprite": "chest", "size": [0.8, 0.8, 0]}]})";
    for (int i = 0; i < kDecor; ++i)
        s += R"(, {"name": "D)" + std::to_string(i) + R"(", "pos": [)" + std::to_string(decorX(i)) +
             ", " + std::to_string(decorY(i)) +
             R"(, 0], "components": [{"class": "SpriteRenderer", "sprite": "coin"}]})";
    return s + "]}";
}

class OneScene : public fh::SceneProvider {
public:
    std::unique_ptr<fh::Scene> build(fh::Engine& e, const std::string& name,
                                     std::string& error) override {
        return fh::SceneLibrary::buildFromText(e, name, 0, levelScene(), name + ".json", error);
    }
    std::optional<std::string> nameAt(int) const override { return "Level"; }
    int indexOf(const std::string&) const override { return 0; }
};

// An offscreen software target, as screenshots use.
struct Target {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    ~Target() {
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
};

// The bare work: the same world in Box2D and the same quads drawn in one call.
struct Bare {
    Target target;
    b2World world{{0, -30}};
    std::vector<b2Body*> crates;
    SDL_Texture* texture = nullptr;
    SDL_FRect chestUv{}, coinUv{};
    std::vector<SDL_Vertex> verts;
    std::vector<int> indices;

    explicit Bare(bool allowSleep = true) {
        world.SetAllowSleeping(allowSleep);
        crates = fh::bench::addGroundAndCrates(world, kColumns, kRows, crateX, crateY);
        SDL_Surface* img = IMG_Load((kGenerated + "/atlas/placeholder.png").c_str());
        if (img) {
            texture = SDL_CreateTextureFromSurface(target.sdl, img);
            // Drawn as the game draws its art: blended and smoothly scaled.
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
            std::ifstream in(kGenerated + "/atlas/placeholder.json");
            auto j = nlohmann::json::parse(in, nullptr, false);
            auto uv = [&](const char* name) {
                auto& r = j["regions"][name];
                return SDL_FRect{r["x"].get<float>() / img->w, r["y"].get<float>() / img->h,
                                 r["w"].get<float>() / img->w, r["h"].get<float>() / img->h};
            };
            chestUv = uv("chest");
            coinUv = uv("coin");
            SDL_FreeSurface(img);
        }
        for (int i = 0; i < kSettleFrames; ++i) world.Step(1.0f / 60, 8, 3);
    }
    void quad(float x, float y, float w, float h, const SDL_FRect& uv) {
        const float ppu = kH / kViewHeight;
        float sx = kW / 2.0f + x * ppu, sy = kH / 2.0f - (y - 8) * ppu;
        float hw = w * ppu / 2, hh = h * ppu / 2;
        int base = static_cast<int>(verts.size());
        SDL_Color white{255, 255, 255, 255};
        verts.push_back({{sx - hw, sy - hh}, white, {uv.x, uv.y}});
        verts.push_back({{sx + hw, sy - hh}, white, {uv.x + uv.w, uv.y}});
        verts.push_back({{sx + hw, sy + hh}, white, {uv.x + uv.w, uv.y + uv.h}});
        verts.push_back({{sx - hw, sy + hh}, white, {uv.x, uv.y + uv.h}});
        for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
    }
    void frame() {
        world.Step(1.0f / 60, 8, 3);
        verts.clear();
        indices.clear();
        for (b2Body* b : crates) quad(b->GetPosition().x, b->GetPosition().y, 0.8f, 0.8f, chestUv);
        for (int i = 0; i < kDecor; ++i) quad(decorX(i), decorY(i), 0.5f, 0.5f, coinUv);
        SDL_SetRenderDrawColor(target.sdl, 115, 178, 242, 255);
        SDL_RenderClear(target.sdl);
        SDL_RenderGeometry(target.sdl, texture, verts.data(), static_cast<int>(verts.size()),
                           indices.data(), static_cast<int>(indices.size()));
        SDL_RenderPresent(target.sdl);
    }
};

// The engine's work: a frame of the engine with its physics system, then the renderer.
struct EngineFrame {
    fh::Registry registry;
    fh::Store store;
    fh::DebugLog log;
    OneScene scenes;
    fh::Engine engine{registry, store, log, scenes};
    std::unique_ptr<fh::PhysicsSystem> physics;
    Target target;
    std::unique_ptr<fh::Renderer> renderer;
    bool ok = false;

    explicit EngineFrame(bool allowSleep = true) {
        fh::registerPlatform(registry);
        fh::PhysicsSettings ps;
        ps.allowSleep = allowSleep;
        physics = fh::makePhysicsSystem(ps);
        engine.addSystem(physics.get());
        engine.loadScene("Level");
        ok = engine.applyPendingLoad();
        fh::RenderSettings rs;
        rs.generatedDir = kGenerated;
        rs.report = [](const std::string&) {};
        renderer = std::make_unique<fh::Renderer>(target.sdl, rs);
        for (int i = 0; i < kSettleFrames; ++i) engine.frame(1.0 / 60);
    }
    ~EngineFrame() {
        engine.shutdown();
        engine.removeSystem(physics.get());
    }
    void frame() {
        engine.frame(1.0 / 60);
        renderer->draw(*engine.scene(), kW, kH);
        SDL_RenderPresent(target.sdl);
    }
};

void BM_Frame_Bare(benchmark::State& state) {
    Bare bare;
    if (!bare.texture) {
        state.SkipWithError("no placeholder atlas: build the game first");
        return;
    }
    for (auto _ : state) bare.frame();
}
BENCHMARK(BM_Frame_Bare)->Unit(benchmark::kMillisecond);

// The engine's frame against the bare one, side by side in every iteration.
void engineAgainstBare(benchmark::State& state, bool allowSleep) {
    EngineFrame work(allowSleep);
    if (!work.ok) {
        state.SkipWithError("the level did not load");
        return;
    }
    Bare bare(allowSleep);
    if (!bare.texture) {
        state.SkipWithError("no placeholder atlas: build the game first");
        return;
    }
    using Clock = std::chrono::steady_clock;
    double engineSeconds = 0, bareSeconds = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        work.frame();
        auto t1 = Clock::now();
        bare.frame();
        auto t2 = Clock::now();
        double engine = std::chrono::duration<double>(t1 - t0).count();
        engineSeconds += engine;
        bareSeconds += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(engine);
    }
    state.counters["vs_bare"] = bareSeconds > 0 ? engineSeconds / bareSeconds : 0;
}
void BM_Frame_Engine(benchmark::State& state) {
    engineAgainstBare(state, true);
}
BENCHMARK(BM_Frame_Engine)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Frame_EngineAwake(benchmark::State& state) {
    engineAgainstBare(state, false);
}
BENCHMARK(BM_Frame_EngineAwake)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The two halves of BM_Frame_Engine, to see where a regression comes from.
void BM_Frame_EngineUpdate(benchmark::State& state) {
    EngineFrame work;
    for (auto _ : state) work.engine.frame(1.0 / 60);
}
BENCHMARK(BM_Frame_EngineUpdate)->Unit(benchmark::kMillisecond);

void BM_Frame_EngineDraw(benchmark::State& state) {
    EngineFrame work;
    for (auto _ : state) {
        work.renderer->draw(*work.engine.scene(), kW, kH);
        SDL_RenderPresent(work.target.sdl);
    }
}
BENCHMARK(BM_Frame_EngineDraw)->Unit(benchmark::kMillisecond);

}  // namespace
