// Pictures that turn on the spot, as saws and swinging bars do, drawn into
// an offscreen 1280x720 software target: each frame turns them a step of
// 3.75 degrees, so a whole turn of 96 frames passes every quarter and half
// turn exactly, the near-upright tilts either side of them, and the tilts
// in between. The saws also run through their four frames, one turn out of
// step with the last, so each comes upright with each frame in turn, as in
// a level where the spin and the animation run at their own paces. The
// timed frames come after one whole turn, in which every frame has been
// drawn tilted.
//
// Counter (from the timed loop itself):
//   allocs   heap allocations per frame on the frame's thread (0 is the aim)
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/scene.h"
#include "platform/render/drawables.h"
#include "tests/support/counting_malloc.h"
#include "tests/support/game_rig.h"

namespace {

constexpr int kStepsPerTurn = 96;
constexpr float kStepDegrees = 360.0f / kStepsPerTurn;

// A row of saws and bars, some mirrored and tinted as a level would show
// them, one saw barely tilted from the others so that near-upright and
// upright frames follow each other.
std::string turningScene() {
    std::string s = R"({"objects": [
      {"name": "Camera", "pos": [0, 0, 0], "components": [{"class": "Camera", "height": 12}]})";
    const char* sprites[] = {"saw/spin/0", "saw/spin/1", "swing_bar", "swing_bar"};
    for (int i = 0; i < 8; ++i)
        s += R"(, {"name": "T)" + std::to_string(i) + R"(", "pos": [)" +
             std::to_string(i * 2.5 - 9) +
             R"(, 0, 0], "components": [{"class": "SpriteRenderer", "sprite": ")" + sprites[i % 4] +
             R"(", "size": [2, 2, 0])" + (i % 3 == 1 ? R"(, "flipX": true)" : "") +
             (i % 4 == 3 ? R"(, "color": [1, 0.6, 0.6, 0.8])" : "") + "}]}";
    return s + "]}";
}

void BM_Turning_Pictures(benchmark::State& state) {
    fh::testing::GameRig rig({FH_CONTENT_DIR, FH_GENERATED_DIR});
    rig.addScene("Turning", turningScene());
    std::string error;
    if (!rig.load("Turning", error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::vector<fh::SceneObject*> turning;
    for (int i = 0; i < 8; ++i)
        if (fh::SceneObject* o = rig.engine().scene()->findObject("T" + std::to_string(i)))
            turning.push_back(o);
    uint64_t step = 0, turns = 0;
    auto frame = [&] {
        const std::string sawFrame = "saw/spin/" + std::to_string((step / 3 + turns) % 4);
        for (size_t i = 0; i < turning.size(); ++i) {
            // The fifth runs a hair behind: it is near upright when the
            // others are exactly so.
            float off = i == 4 ? 0.1f : 0.0f;
            turning[i]->setLocalRotation({0, 0, static_cast<float>(step) * kStepDegrees - off});
            auto* sprite = turning[i]->get<fh::SpriteRenderer>();
            if (sprite && i % 4 < 2) sprite->sprite = sawFrame;
        }
        rig.frame();
        if (++step == kStepsPerTurn) {
            step = 0;
            ++turns;
        }
    };
    for (int i = 0; i < kStepsPerTurn; ++i) frame();
    // FH_ALLOC_TRAP arms the allocation trap, as in the level benchmarks.
    static const bool trapped = std::getenv("FH_ALLOC_TRAP") != nullptr;
    uint64_t allocs = 0, frames = 0;
    for (auto _ : state) {
        fh::testing::AllocationWindow window;
        if (trapped) fh::testing::armAllocationTrap(true);
        frame();
        if (trapped) fh::testing::armAllocationTrap(false);
        allocs += window.count();
        ++frames;
    }
    state.counters["allocs"] = static_cast<double>(allocs) / static_cast<double>(frames);
}
BENCHMARK(BM_Turning_Pictures)->Unit(benchmark::kMicrosecond);

}  // namespace
