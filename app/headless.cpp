// The headless scenario runner, wired to the game's registry and content.
#include <filesystem>

#include "app/app.h"
#include "app/systems.h"
#include "game/register.h"
#include "game/sandbox/sandbox_hero.h"
#include "platform/core/registry.h"
#include "platform/register.h"
#include "platform/runner/scenario.h"
#include "platform/sdl/render/screenshot.h"

namespace fh {

// Turns the options into ScenarioOptions and returns runScenario's result as its own. opt.scene is
// not read here, so --scene has no effect on a headless run.
int runHeadless(const AppOptions& opt, std::ostream& out) {
    Registry registry;
    registerPlatform(registry);
    registerSandbox(registry);
    registerGame(registry);
    ScenarioOptions so;
    so.scriptPath = opt.script;
    so.storePath = opt.storePath;
    so.sceneDirs = opt.extraSceneDirs;
    // Added after the --scene-path folders, so those stand first in the list.
    so.sceneDirs.push_back((std::filesystem::path(opt.contentDir) / "scenes").string());
    so.sceneList = (std::filesystem::path(opt.contentDir) / "scenes.json").string();
    so.textDir = (std::filesystem::path(opt.contentDir) / "texts").string();
    so.recordPath = opt.record;
    so.tickOrder = opt.reverseTicks ? TickOrder::Reverse : TickOrder::SceneOrder;
    RenderSettings render;
    render.generatedDir = opt.generatedDir;
    render.mapDir = (std::filesystem::path(opt.contentDir) / "maps").string();
    so.extraCommands["screenshot"] = screenshotCommand(render);
    GameSystems systems(opt.contentDir);
    // The engine is made inside runScenario, so attaching and detaching wait for these callbacks.
    // Both capture systems by reference, which holds because it lives until the call has returned.
    so.onEngineCreated = [&systems](Engine& e) { systems.attach(e); };
    so.onEngineDestroying = [&systems](Engine& e) { systems.detach(e); };
    return runScenario(registry, so, out);
}

}  // namespace fh
