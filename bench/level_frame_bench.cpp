// One drawn frame of each of the game's own scenes: the main menu "Games"
// and every level built so far (update, physics, animation, and drawing
// into an offscreen 1280x720 software target). In levels the camera pans
// right and back as if the hero ran, so the world moves on screen in every
// frame, as it does in play; the menu is measured as it sits.
//
// Counters (from the timed loop itself):
//   allocs  heap allocations per frame on the frame's thread (0 is the aim)
//   shapes  pictures and shapes drawn per frame
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/scene.h"
#include "platform/render/drawables.h"
#include "platform/sdl/render/view.h"
#include "tests/support/counting_malloc.h"
#include "tests/support/game_rig.h"

namespace {

constexpr float kPanUnits = 10;      // how far right of its own place the camera goes
constexpr double kPanSeconds = 5.0;  // there and back
// Two whole pans before the timed frames: by then every picture the pan
// shows has been made once, as in play once the player has looked around.
constexpr int kWarmFrames = static_cast<int>(2 * kPanSeconds * 60);

fh::testing::RigPaths paths() {
    return {FH_CONTENT_DIR, FH_GENERATED_DIR};
}

// The camera's pan for frame n: right and back, smoothly.
float panAt(uint64_t n) {
    double t = static_cast<double>(n) / 60.0;
    return static_cast<float>(kPanUnits * (1 - std::cos(2 * M_PI * t / kPanSeconds)) / 2);
}

class LevelFrame {
public:
    explicit LevelFrame(const std::string& scene) : rig_(paths()) {
        ok_ = rig_.load(scene, error_);
        for (int i = 0; ok_ && i < kWarmFrames; ++i) frame();
    }
    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }

    void frame() {
        rig_.update();
        fh::Camera* cam = rig_.engine().scene() ? fh::mainCamera(*rig_.engine().scene()) : nullptr;
        fh::Vec3 at{};
        if (cam) {
            at = cam->object().position();
            cam->object().setPosition({at.x + panAt(n_), at.y, at.z});
        }
        rig_.draw();
        if (cam) cam->object().setPosition(at);
        ++n_;
    }
    fh::testing::GameRig& rig() { return rig_; }

private:
    fh::testing::GameRig rig_;
    bool ok_ = false;
    std::string error_;
    uint64_t n_ = 0;
};

void BM_Level_Frame(benchmark::State& state, const std::string& scene) {
    LevelFrame level(scene);
    if (!level.ok()) {
        state.SkipWithError(level.error().c_str());
        return;
    }
    uint64_t allocs = 0, frames = 0, shapes = 0;
    for (auto _ : state) {
        fh::testing::AllocationWindow window;
        level.frame();
        allocs += window.count();
        shapes += static_cast<uint64_t>(level.rig().renderer().lastFrame().shapes);
        ++frames;
    }
    state.counters["allocs"] = static_cast<double>(allocs) / static_cast<double>(frames);
    state.counters["shapes"] = static_cast<double>(shapes) / static_cast<double>(frames);
}

// The menu and the levels, from the scene list.
const bool registered = [] {
    for (const std::string& scene : fh::testing::builtScenes(paths())) {
        if (scene != "Games" && scene.rfind("Levele", 0) != 0 && scene != "noEnd" &&
            scene != "Time")
            continue;
        benchmark::RegisterBenchmark(("BM_Level_Frame/" + scene).c_str(), BM_Level_Frame, scene)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
