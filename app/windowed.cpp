// Play in a window: the game's registry, the player's store, the scene list.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/app.h"
#include "app/systems.h"
#include "game/register.h"
#include "game/sandbox/sandbox_hero.h"
#include "platform/core/engine.h"
#include "platform/register.h"
#include "platform/scenefile/scene_library.h"
#include "platform/scenefile/text_tables.h"
#include "platform/sdl/locale.h"
#include "platform/sdl/render/renderer.h"
#include "platform/sdl/sdl_app.h"
#include "platform/store/prefs.h"
#include "platform/store/store.h"
#include "platform/ui/input_recorder.h"

namespace fh {

namespace fs = std::filesystem;

// The order of the locals matters: registry, store, log and scenes are handed to the engine by its
// constructor, and being declared before it they are destroyed after it. A start that fails
// returns 1; after that the result is runWindow's.
int runWindowed(const AppOptions& opt) {
    Registry registry;
    registerPlatform(registry);
    registerSandbox(registry);
    registerGame(registry);
    SceneLibrary scenes({(fs::path(opt.contentDir) / "scenes").string()});
    scenes.setTextDir((fs::path(opt.contentDir) / "texts").string());
    std::string err;
    if (!scenes.loadList((fs::path(opt.contentDir) / "scenes.json").string(), err)) {
        std::fprintf(stderr, "fourheroes: %s\n", err.c_str());
        return 1;
    }
    // An empty list becomes an empty name, so one test below covers it. With --scene the list must
    // still load, but its first entry is not used.
    std::string first = opt.scene.empty() ? scenes.firstScene().value_or("") : opt.scene;
    if (first.empty()) {
        std::fprintf(stderr, "fourheroes: the scene list is empty\n");
        return 1;
    }
    auto store = Store::open(opt.storePath, [](const std::string& m) {
        std::fprintf(stderr, "fourheroes: %s\n", m.c_str());
    });
    // Opened from the path the store reports, not from opt.storePath.
    auto prefs = Prefs::open(store->path(), [](const std::string& m) {
        std::fprintf(stderr, "fourheroes: %s\n", m.c_str());
    });
    DebugLog log;
    CollapsingStderrSink sink;
    log.addSink([&sink](std::string_view l) { sink(l); });
    Engine engine(registry, *store, log, scenes);
    engine.setPrefs(*prefs);
    if (!loadTextTables((fs::path(opt.contentDir) / "texts").string(), engine.texts(), err)) {
        std::fprintf(stderr, "fourheroes: %s\n", err.c_str());
        return 1;
    }
    engine.startLanguage(preferredLanguages());
    GameSystems systems(opt.contentDir);
    systems.attach(engine);
    // Play is always recorded, so the pause menu can save the last minute
    // for a bug report; --record keeps the whole session.
    InputRecorder recorder(engine);
    recorder.setSaveFolder((fs::path(opt.storePath).parent_path() / "replays").string());
    engine.provide<InputRecorder>(&recorder);
    engine.addSystem(&recorder);
    // Only a --record session gets this and the fixed step below; the recorder that always runs
    // for the pause menu leaves both off.
    if (!opt.record.empty()) engine.setWaitForBackgroundLoads(true);
    engine.loadScene(first);
    bool failed = false;
    // While the first scene loads, any reported error counts as a failed start, even if
    // applyPendingLoad returns true.
    engine.setErrorSink([&failed](const std::string& m) {
        std::fprintf(stderr, "fourheroes: %s\n", m.c_str());
        failed = true;
    });
    if (!engine.applyPendingLoad() || failed) return 1;
    // From here on errors are only printed and play goes on. This also replaces the sink that
    // holds a reference to failed.
    engine.setErrorSink(
        [](const std::string& m) { std::fprintf(stderr, "fourheroes: %s\n", m.c_str()); });
    WindowOptions wo;
    RenderSettings render;
    render.generatedDir = opt.generatedDir;
    render.mapDir = (fs::path(opt.contentDir) / "maps").string();
    // Captures the settings by value, so they must be complete by this line: later changes to
    // render would not reach the drawer.
    wo.makeDrawer = [render](SDL_Renderer* r) { return std::make_unique<Renderer>(r, render); };
    wo.audio.soundDir = (fs::path(opt.generatedDir) / "sounds").string();
    wo.audio.musicDir = (fs::path(opt.generatedDir) / "music").string();
    wo.fixedStep = !opt.record.empty();
    int rc = runWindow(engine, *store, wo);
    // Written once the window has closed, while the recorder still exists. The test on out catches
    // a failed open as well as a failed write, and neither changes the return code.
    if (!opt.record.empty()) {
        std::ofstream out(opt.record);
        out << recorder.script();
        if (!out)
            std::fprintf(stderr, "fourheroes: cannot write the recording %s\n", opt.record.c_str());
    }
    // The recorder is a local the engine only points to, so it is withdrawn first. shutdown then
    // runs with physics and animation still attached, because detach frees them.
    engine.removeSystem(&recorder);
    engine.provide<InputRecorder>(nullptr);
    engine.shutdown();
    systems.detach(engine);
    return rc;
}

}  // namespace fh
