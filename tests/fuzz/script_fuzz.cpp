// The scenario script parser and runner, from any text: the script runs
// against the fixture scenes and the game's own, with a store in memory.
// A broken line must end the script with "ERROR line N"; nothing may
// crash. Scripts that ask for more than a few seconds of frames are
// skipped, so one input cannot run for hours.
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/animation/animation_system.h"
#include "platform/physics/box2d/physics_system.h"
#include "platform/runner/scenario.h"
#include "platform/runner/script_line.h"
#include "platform/scenefile/text_tables.h"
#include "tests/fuzz/fuzz_content.h"
#include "tests/fuzz/fuzz_target.h"

#ifndef FH_FIXTURE_DIR
#error "FH_FIXTURE_DIR must name the test fixtures"
#endif

namespace {

namespace fs = std::filesystem;

constexpr double kMaxFrames = 600;

bool tooLong(const std::string& script) {
    std::istringstream in(script);
    double total = 0;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string command, count;
        if (!(words >> command >> count) || command != "frames") continue;
        auto n = fh::parseNumber(count);
        if (n && *n > 0) total += *n;
        if (!(total <= kMaxFrames)) return true;
    }
    return false;
}

const std::string& scriptPath() {
    static const std::string path = [] {
        std::string pattern = (fs::temp_directory_path() / "fourheroes-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        return pattern + "/fuzz.script";
    }();
    return path;
}

// Read once: parsing the three tables for every input took half of the
// target's time, and the tables are the same for every script.
const fh::Texts& textTables() {
    static const fh::Texts texts = [] {
        fh::Texts t;
        std::string error;
        if (!fh::loadTextTables(fh::fuzz::contentDir("texts"), t, error)) std::abort();
        return t;
    }();
    return texts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace fh;
    const std::string script(reinterpret_cast<const char*>(data), size);
    if (tooLong(script)) return 0;
    std::ofstream(scriptPath(), std::ios::binary) << script;
    ScenarioOptions o;
    o.scriptPath = scriptPath();
    o.storePath = ":memory:";
    o.sceneDirs = {FH_FIXTURE_DIR, fuzz::contentDir("scenes")};
    o.sceneList = fuzz::contentDir("scenes.json");
    o.textDir = fuzz::contentDir("texts");
    o.textTables = &textTables();
    std::unique_ptr<PhysicsSystem> physics;
    std::unique_ptr<System> animation;
    o.onEngineCreated = [&](Engine& e) {
        PhysicsSettings ps;
        ps.mapDir = fuzz::contentDir("maps");
        physics = makePhysicsSystem(ps);
        animation = makeAnimationSystem({fuzz::contentDir("animations")});
        e.addSystem(physics.get());
        e.addSystem(animation.get());
    };
    o.onEngineDestroying = [&](Engine& e) {
        e.removeSystem(physics.get());
        e.removeSystem(animation.get());
    };
    std::ostringstream out;
    runScenario(fuzz::gameRegistry(), o, out);
    return 0;
}
