// Crowds: N goblins chasing the hero across the floor of level 1, with the
// level's own enemy components (chase, health, attack, animation) on
// kinematic bodies, all alerted. Every 2 seconds they go back to where they
// started, so the measured frames repeat the same chase; their blows do no
// harm, so the hero stands through it. One update (ticks, physics,
// animation; nothing drawn) per iteration.
//
// BM_Crowd/N: a row on both sides of the hero, 0.5 units apart (they
// overlap their neighbours); those near the hero reach it, the rest keep
// chasing. The cost per enemy should stay flat as N grows.
// BM_CrowdPile/N: all of them start within 2 units of the hero and pile up
// on it. Box2D's own pair search then grows with the square of the pile
// (each member overlaps all the others), so this one is for watching, not
// a budget.
//
// Counter: us_per_enemy, the update's processor time (this thread's)
// divided by N.
#include <benchmark/benchmark.h>

#include <ctime>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/files.h"
#include "platform/core/scene.h"
#include "tests/support/game_rig.h"

namespace {

using nlohmann::json;

constexpr int kCycleFrames = 120;

// The update's own processor time: on a shared machine the wall clock also
// counts the time other processes hold the core.
double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

fh::testing::RigPaths paths() {
    return {FH_CONTENT_DIR, FH_GENERATED_DIR};
}

// Level 1 with its enemies replaced by `count` copies of its first goblin,
// placed in a row around the hero, `spacing` apart.
std::string crowdScene(int count, float spacing, std::vector<fh::Vec3>& starts) {
    std::string text;
    fh::readWholeFile(std::string(FH_CONTENT_DIR) + "/scenes/Levele1.json", text);
    json level = json::parse(text);
    for (auto& o : level["objects"]) {
        if (o.value("name", "") != "Enemies") continue;
        json goblin = o["children"][0];  // an instance of the goblin prefab
        o["children"] = json::array();
        for (int i = 0; i < count; ++i) {
            json g = goblin;
            std::string name = "Crowd" + std::to_string(i);
            int side = i % 2 ? 1 : -1;
            float x = -4 + static_cast<float>(side * (1 + i / 2)) * spacing;
            g["name"] = name;
            g["pos"] = {x, -1.25, 0};
            starts.push_back({x, -1.25f, 0});
            // All alerted whatever the distance; their blows do no harm.
            json& self = g["override"]["."];
            for (const char* ai : {"AI", "AINija", "AINijaPlse", "AIBnt"}) self[ai]["ChasR"] = 1e6;
            self["EnemyAttack"]["damage"] = 0;
            o["children"].push_back(g);
        }
    }
    return level.dump();
}

void crowd(benchmark::State& state, float spacing) {
    const int count = static_cast<int>(state.range(0));
    fh::testing::GameRig rig(paths());
    std::vector<fh::Vec3> starts;
    rig.addScene("Crowd", crowdScene(count, spacing, starts));
    std::string error;
    if (!rig.load("Crowd", error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::vector<fh::SceneObject*> crowd(count);
    for (fh::SceneObject* o : rig.engine().scene()->objects())
        if (o->name().rfind("Crowd", 0) == 0) crowd[std::stoi(o->name().substr(5))] = o;
    int n = 0;
    auto frame = [&] {
        if (n++ % kCycleFrames == 0)
            for (int i = 0; i < count; ++i) crowd[i]->setPosition(starts[i]);
        rig.update();
    };
    for (int i = 0; i < kCycleFrames; ++i) frame();
    double seconds = 0;
    for (auto _ : state) {
        double t0 = threadSeconds();
        frame();
        seconds += threadSeconds() - t0;
    }
    state.counters["us_per_enemy"] =
        seconds * 1e6 / static_cast<double>(state.iterations()) / count;
}
void BM_Crowd(benchmark::State& state) {
    crowd(state, 0.5f);
}
BENCHMARK(BM_Crowd)->Arg(10)->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);

void BM_CrowdPile(benchmark::State& state) {
    crowd(state, 4.0f / static_cast<float>(state.range(0)));
}
BENCHMARK(BM_CrowdPile)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
