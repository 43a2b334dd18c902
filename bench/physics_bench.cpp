// One physics step with 300 bodies: bare Box2D against the physics system
// (which adds the scene-side sync, write-backs and contact delivery). Sleep
// is off so every body is simulated in every step: the worst case.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <memory>
#include <string>

#include "bench/crate_stacks.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/physics/box2d/physics_system.h"
#include "platform/register.h"
#include "platform/scenefile/scene_library.h"
#include "platform/store/store.h"

namespace {

constexpr int kColumns = 30, kRows = 10;  // 300 crates in stacks on one ground
// Two simulated seconds at 1/60 s a step. Crates start with gaps of 0.05 below them, and this lets
// them drop and settle before timing starts.
constexpr int kSettleSteps = 120;

void BM_Box2dBare300(benchmark::State& state) {
    b2World world({0, -30});
    world.SetAllowSleeping(false);
    // Columns stand 2 units apart, from x = -30 to x = 28. With crates 0.8 wide that leaves 1.2
    // between stacks, and all of them fit on the ground, which spans -40 to 40.
    fh::bench::addGroundAndCrates(
        world, kColumns, kRows, [](int c) { return c * 2.0f - kColumns; },
        [](int r) { return 0.45f + r * 0.85f; });
    for (int i = 0; i < kSettleSteps; ++i) world.Step(1.0f / 60, 8, 3);
    for (auto _ : state) world.Step(1.0f / 60, 8, 3);
}
BENCHMARK(BM_Box2dBare300)->Unit(benchmark::kMicrosecond);

// Gives the engine the same scene text whatever name or index it asks for, parsed anew on each
// build.
class OneScene : public fh::SceneProvider {
public:
    explicit OneScene(std::string text) : text_(std::move(text)) {}
    std::unique_ptr<fh::Scene> build(fh::Engine& e, const std::string& name,
                                     std::string& error) override {
        return fh::SceneLibrary::buildFromText(e, name, 0, text_, name + ".json", error);
    }
    std::optional<std::string> nameAt(int) const override { return "Stacks"; }
    int indexOf(const std::string&) const override { return 0; }

private:
    std::string text_;
};

// Must describe the same world as addGroundAndCrates, or the two timings can't be compared. Sizes
// here are full extents, while SetAsBox takes halves: 80 by 1 here is 40 by 0.5 there.
std::string stacksScene() {
    std::string s = R"({"objects": [{"name": "Ground", "pos": [0, -0.5, 0],
      "components": [{"class": "BoxCollider", "size": [80, 1, 0]}]})";
    // Object names stay unique because c * kRows + r counts from 0 to 299; column 2, row 3 is C23.
    for (int c = 0; c < kColumns; ++c)
        for (int r = 0; r < kRows; ++r)
            s += R"(, {"name": "C)" + std::to_string(c * kRows + r) + R"(", "pos": [)" +
                 std::to_string(c * 2.0f - kColumns) + ", " + std::to_string(0.45f + r * 0.85f) +
                 R"(, 0], "components": [{"class": "Body"}, {"class": "BoxCollider",
                 "size": [0.8, 0.8, 0]}]})";
    return s + "]}";
}

void BM_PhysicsSystem300(benchmark::State& state) {
    fh::Registry registry;
    fh::registerPlatform(registry);
    fh::Store store;
    fh::DebugLog log;
    OneScene scenes(stacksScene());
    fh::Engine engine(registry, store, log, scenes);
    fh::PhysicsSettings settings;
    settings.allowSleep = false;
    auto physics = fh::makePhysicsSystem(settings);
    engine.addSystem(physics.get());
    engine.loadScene("Stacks");
    if (!engine.applyPendingLoad()) {
        state.SkipWithError("the scene did not load");
        return;
    }
    fh::Scene& scene = *engine.scene();
    // Passing the system's own fixed step makes each call cover one step's time. beforeTicks is
    // called directly, which keeps the rest of an engine frame out of the measurement.
    const float dt = settings.fixedStep;
    for (int i = 0; i < kSettleSteps; ++i) physics->beforeTicks(scene, dt);
    for (auto _ : state) physics->beforeTicks(scene, dt);
    engine.shutdown();
    // physics is declared after engine and so is destroyed first; removing it here keeps the
    // engine from holding a dead pointer.
    engine.removeSystem(physics.get());
}
BENCHMARK(BM_PhysicsSystem300)->Unit(benchmark::kMicrosecond);

}  // namespace
