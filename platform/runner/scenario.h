#pragma once
// The scenario runner: plays a script of commands and checks against the
// game without a window or an audio device, at a fixed 1/60 s frame delta.
// Exit status: 0 every check held, 1 a check failed, 2 a script or content
// error. The command set is documented in README.md; tests and replays rely
// on it, so it only ever grows.
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/engine.h"

namespace fh {

class Registry;

struct ScenarioOptions {
    std::string scriptPath;
    std::string storePath;  // empty: a fresh store thrown away at exit
    std::vector<std::string> sceneDirs;
    std::string sceneList;
    std::string textDir;  // text assets (content/texts)
    // The text tables already read (from textDir): a caller that runs many
    // scripts, such as a fuzzer, reads them once instead of once a run.
    // Null: each run reads them from textDir.
    const Texts* textTables = nullptr;
    TickOrder tickOrder = TickOrder::SceneOrder;
    // Records the run's input (keys, pads, touches, the script's calls) as a
    // script that replays it (written at the end).
    std::string recordPath;
    // Called for each new engine (also after `restart`), to attach the
    // platform's systems (physics, animation, offscreen drawing).
    std::function<void(Engine&)> onEngineCreated;
    std::function<void(Engine&)> onEngineDestroying;
    // Further commands offered by the platform (`screenshot FILE`): return
    // an empty string on success, or what went wrong.
    std::map<std::string, std::function<std::string(Engine&, const std::string& args)>>
        extraCommands;
};

int runScenario(Registry& registry, const ScenarioOptions& options, std::ostream& out);

}  // namespace fh
