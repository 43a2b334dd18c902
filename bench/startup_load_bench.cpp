// A frame of the loading screen while the main menu ("Games") loads in the
// background, as the window runs it: the engine's frame with its physics and
// animation systems, then drawing into an offscreen 1280x720 software
// target. Each iteration is one whole load, from the request to the first
// drawn frame of the menu. Its time is the worst frame of the loading
// screen: the longest engine frame (the switch to the menu included) plus
// the longest drawing of the loading screen (budget: 16.7 ms at 60 frames a
// second). BM_StartupLoad_Plain does the same load as a plain scene change,
// built inside one frame, to compare.
// Counters: `frames` a load took, `mean_ms` of its frames, `update_ms` the
// longest engine frame, `draw_ms` the longest drawing of the loading screen,
// `menu_draw_ms` the menu's first drawing (the menu's own cost, the same
// after either load), `cold_update_ms` the longest engine frame of the very
// first load.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/ui/component_switch.h"
#include "tests/support/game_rig.h"

namespace {

// The loading screen in the engine the app runs, drawn offscreen.
struct LoadingScreen {
    fh::testing::GameRig rig{{FH_CONTENT_DIR, FH_GENERATED_DIR}};
    fh::Engine& engine = rig.engine();
    std::string error;

    // GaaStart, a second into its bar (switched on as the tap on Start does).
    bool reset() {
        if (!rig.load("GaaStart", error)) return false;
        auto* progressOn = engine.scene()->find<fh::ComponentSwitch>();
        if (!progressOn) {
            error = "GaaStart has no ComponentSwitch";
            return false;
        }
        progressOn->on();
        for (int i = 0; i < 60; ++i) rig.frame();
        return true;
    }

    using Clock = std::chrono::steady_clock;
    static double since(Clock::time_point t) {
        return std::chrono::duration<double>(Clock::now() - t).count();
    }

    struct Load {
        double update = 0;    // longest engine frame, the switch included
        double draw = 0;      // longest drawing of the loading screen meanwhile
        double menuDraw = 0;  // the menu's first drawing
        double total = 0;     // every frame of the load, updates and drawings
        int frames = 0;
        bool ok = false;
    };
    // Frames from the request to the first drawn frame of the menu.
    Load load(bool background) {
        Load r;
        std::shared_ptr<fh::AsyncLoad> async;
        if (background)
            async = engine.loadSceneAsync("Games");
        else
            engine.loadScene("Games");
        while (r.frames < 100000) {
            auto t0 = Clock::now();
            engine.frame(1.0 / 60);
            double update = since(t0);
            bool switched = engine.scene()->name() == "Games";
            auto t1 = Clock::now();
            rig.draw();
            double drawn = since(t1);
            r.update = std::max(r.update, update);
            if (switched)
                r.menuDraw = drawn;
            else
                r.draw = std::max(r.draw, drawn);
            r.total += update + drawn;
            ++r.frames;
            if (switched) break;
        }
        r.ok = engine.scene()->name() == "Games" && (!async || async->done());
        return r;
    }
};

void runLoads(benchmark::State& state, bool background) {
    LoadingScreen screen;
    if (!screen.reset()) {
        state.SkipWithError(("the loading screen did not load: " + screen.error).c_str());
        return;
    }
    LoadingScreen::Load cold = screen.load(background);
    if (!cold.ok) {
        state.SkipWithError("the menu did not load");
        return;
    }
    double frames = 0, total = 0, update = 0, draw = 0, menuDraw = 0;
    for (auto _ : state) {
        state.PauseTiming();
        (void)screen.reset();
        state.ResumeTiming();
        LoadingScreen::Load r = screen.load(background);
        if (!r.ok) {
            state.SkipWithError("the menu did not load");
            return;
        }
        state.SetIterationTime(r.update + r.draw);
        frames += r.frames;
        total += r.total;
        update = std::max(update, r.update);
        draw = std::max(draw, r.draw);
        menuDraw = std::max(menuDraw, r.menuDraw);
    }
    double n = static_cast<double>(state.iterations());
    state.counters["frames"] = frames / n;
    state.counters["mean_ms"] = frames > 0 ? 1000 * total / frames : 0;
    state.counters["update_ms"] = 1000 * update;
    state.counters["draw_ms"] = 1000 * draw;
    state.counters["menu_draw_ms"] = 1000 * menuDraw;
    state.counters["cold_update_ms"] = 1000 * cold.update;
}

void BM_StartupLoad_Background(benchmark::State& state) {
    runLoads(state, true);
}
BENCHMARK(BM_StartupLoad_Background)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_StartupLoad_Plain(benchmark::State& state) {
    runLoads(state, false);
}
BENCHMARK(BM_StartupLoad_Plain)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
