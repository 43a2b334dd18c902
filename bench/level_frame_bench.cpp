// One drawn frame of each of the game's own scenes: the main menu "Games"
// and every level built so far (update, physics, animation, and drawing
// into an offscreen 1280x720 software target). In levels the camera pans
// right and back as if the hero ran, so the world moves on screen in every
// frame, as it does in play; the menu is measured as it sits.
//
// Each iteration draws the frame's own draw list a second time through
// plain SDL calls (bare_draw.h), the baseline; the reported time is the
// engine's frame alone.
//
// BM_Level_Update is the same frame headless, as the game runs it with no
// window (tests, the headless runner): update, physics and animation, no
// drawing and no camera pan.
//
// With FH_ALLOC_TRAP set in the environment the timed frames arm the
// allocation trap (counting_malloc.h): under a debugger, a breakpoint on
// fhAllocationTrapped stops at each allocation of a steady frame; each
// frame that allocates is also named on stderr.
//
// Counters (from the timed loop itself):
//   allocs   heap allocations per frame on the frame's thread
//   allocs_steady      the same over the frames that made nothing new to
//            draw (0 is the aim): the others are first uses, when a
//            picture or a text is shown for the first time in the scene (a
//            knock-out panel, a race's end), made once for the rest of it
//   first_use_frames   how many timed frames those were
//   first_use_allocs   their allocations, all told
//   dropped  pictures and texts let go in the timed frames: while it is 0,
//            every one made there was made for the first time
//   shapes   pictures and shapes drawn per frame
//   bare_ms  the same draw list through plain SDL calls
//   vs_bare  the engine's whole frame (update included) over bare_ms
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/bare_draw.h"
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
    LevelFrame(const std::string& scene, bool drawn) : rig_(paths()), drawn_(drawn) {
        ok_ = rig_.load(scene, error_);
        for (int i = 0; ok_ && i < kWarmFrames; ++i) frame();
    }
    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }

    void frame() {
        rig_.update();
        if (drawn_) draw();
        ++n_;
    }
    fh::testing::GameRig& rig() { return rig_; }

    // One frame, and the heap allocations made in it.
    uint64_t countedFrame() {
        static const bool trapped = std::getenv("FH_ALLOC_TRAP") != nullptr;
        uint64_t frame = n_;
        fh::testing::AllocationWindow window;
        if (trapped) fh::testing::armAllocationTrap(true);
        const auto start = std::chrono::steady_clock::now();
        this->frame();
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        if (trapped) fh::testing::armAllocationTrap(false);
        uint64_t allocs = window.count();
        if (trapped && allocs > 0)
            std::fprintf(stderr, "frame %llu after the warm-up: %llu allocations (%.1f ms)\n",
                         static_cast<unsigned long long>(frame - kWarmFrames),
                         static_cast<unsigned long long>(allocs), ms);
        return allocs;
    }

private:
    // Drawn with the camera moved along its pan for this frame.
    void draw() {
        fh::Camera* cam = rig_.engine().scene() ? fh::mainCamera(*rig_.engine().scene()) : nullptr;
        fh::Vec3 at{};
        if (cam) {
            at = cam->object().position();
            cam->object().setPosition({at.x + panAt(n_), at.y, at.z});
        }
        rig_.draw();
        if (cam) cam->object().setPosition(at);
    }

    fh::testing::GameRig rig_;
    bool drawn_;
    bool ok_ = false;
    std::string error_;
    uint64_t n_ = 0;
};

void BM_Level_Frame(benchmark::State& state, const std::string& scene) {
    LevelFrame level(scene, true);
    if (!level.ok()) {
        state.SkipWithError(level.error().c_str());
        return;
    }
    using Clock = std::chrono::steady_clock;
    fh::bench::BareDraw bare(level.rig().sdl());
    const fh::Renderer& renderer = level.rig().renderer();
    auto made = [&renderer] {
        return (renderer.blits() ? renderer.blits()->pictures().made() : 0) +
               renderer.texts().made();
    };
    auto dropped = [&renderer] {
        return (renderer.blits() ? renderer.blits()->pictures().dropped() : 0) +
               renderer.texts().dropped();
    };
    const uint64_t droppedBefore = dropped();
    uint64_t allocs = 0, frames = 0, shapes = 0;
    uint64_t firstUseFrames = 0, firstUseAllocs = 0;
    double engineSeconds = 0, bareSeconds = 0;
    for (auto _ : state) {
        const uint64_t madeBefore = made();
        auto t0 = Clock::now();
        const uint64_t frameAllocs = level.countedFrame();
        auto t1 = Clock::now();
        allocs += frameAllocs;
        if (made() > madeBefore) {
            ++firstUseFrames;
            firstUseAllocs += frameAllocs;
        }
        bare.draw(level.rig().renderer().lastList(), {0, 0, 0, 255});
        auto t2 = Clock::now();
        double engine = std::chrono::duration<double>(t1 - t0).count();
        engineSeconds += engine;
        bareSeconds += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(engine);
        shapes += static_cast<uint64_t>(level.rig().renderer().lastFrame().shapes);
        ++frames;
    }
    auto perFrame = [frames](double v) { return v / static_cast<double>(frames); };
    state.counters["allocs"] = perFrame(static_cast<double>(allocs));
    state.counters["allocs_steady"] = frames > firstUseFrames
                                          ? static_cast<double>(allocs - firstUseAllocs) /
                                                static_cast<double>(frames - firstUseFrames)
                                          : 0;
    state.counters["first_use_frames"] = static_cast<double>(firstUseFrames);
    state.counters["first_use_allocs"] = static_cast<double>(firstUseAllocs);
    state.counters["dropped"] = static_cast<double>(dropped() - droppedBefore);
    state.counters["shapes"] = perFrame(static_cast<double>(shapes));
    state.counters["bare_ms"] = 1000 * perFrame(bareSeconds);
    state.counters["vs_bare"] = bareSeconds > 0 ? engineSeconds / bareSeconds : 0;
}

void BM_Level_Update(benchmark::State& state, const std::string& scene) {
    LevelFrame level(scene, false);
    if (!level.ok()) {
        state.SkipWithError(level.error().c_str());
        return;
    }
    uint64_t allocs = 0, frames = 0;
    for (auto _ : state) {
        allocs += level.countedFrame();
        ++frames;
    }
    state.counters["allocs"] = static_cast<double>(allocs) / static_cast<double>(frames);
}

// The menu and the levels, from the scene list.
const bool registered = [] {
    for (const std::string& scene : fh::testing::builtScenes(paths())) {
        if (scene != "Games" && scene.rfind("Levele", 0) != 0 && scene != "noEnd" &&
            scene != "Time")
            continue;
        benchmark::RegisterBenchmark(("BM_Level_Frame/" + scene).c_str(), BM_Level_Frame, scene)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_Level_Update/" + scene).c_str(), BM_Level_Update, scene)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

}  // namespace
