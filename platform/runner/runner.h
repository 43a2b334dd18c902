#pragma once
// The scenario runner's state and commands. Each command is a member
// function found through one table (runner.cpp); setting-up and driving
// commands are in drive_commands.cpp, checks and prints in check_commands.cpp.
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/runner/scenario.h"
#include "platform/runner/script_line.h"
#include "platform/scenefile/scene_library.h"
#include "platform/store/prefs.h"
#include "platform/store/store.h"
#include "platform/ui/input_recorder.h"
#include "platform/ui/touch_router.h"

namespace fh {

class Animator;

class ScenarioRunner {
public:
    ScenarioRunner(Registry& registry, const ScenarioOptions& opt, std::ostream& out);
    int run();

private:
    using Command = void (ScenarioRunner::*)(const ScriptLine&);

    Registry& registry_;
    const ScenarioOptions& opt_;
    std::ostream& out_;
    SceneLibrary scenes_;
    DebugLog log_;
    std::unique_ptr<Store> store_;
    std::unique_ptr<Prefs> prefs_;
    std::unique_ptr<Engine> engine_;
    // Fingers on a 1280x720 screen, as the window's touch router takes them.
    std::unique_ptr<TouchRouter> router_;
    std::unique_ptr<InputRecorder> recorder_;  // with --record
    std::string storePath_;
    std::string tempDir_;
    double dt_ = 1.0 / 60.0;
    int passed_ = 0, failed_ = 0;
    int lineNo_ = 0;
    std::string contentError_;
    // Scenes whose failed loads are no content error (tolerate-load-error).
    std::set<std::string, std::less<>> failingLoads_;
    std::vector<std::string> logWindow_;  // lines since the last log check
    SceneObject standIn_{nullptr, "stand-in collider"};

    void startApp();
    void stopApp();
    void execute(const ScriptLine& line);
    void check(bool ok, const ScriptLine& line, const std::string& got);

    // Lookups: each throws a ScriptError naming what is missing.
    Component& live(const std::string& cls);
    const FieldInfo& fieldOf(Component& c, const std::string& name);
    SceneObject& objectOf(Component& c, const std::string& field);
    template <class T>
    T& partOf(Component& c, const std::string& field, const char* what);
    Animator& animatorOf(const std::string& cls);
    // An object of the scene by unique name or path, live or not.
    SceneObject& objectAt(const std::string& nameOrPath);
    static std::string fieldText(Component& c, const FieldInfo& f);

    // Setting up and driving.
    void load(const ScriptLine& l);
    void loadIndex(const ScriptLine& l);
    void frames(const ScriptLine& l);
    void dt(const ScriptLine& l);
    void timescale(const ScriptLine& l);
    void storeInt(const ScriptLine& l);
    void storeFloat(const ScriptLine& l);
    void call(const ScriptLine& l);
    void set(const ScriptLine& l);
    void setPos(const ScriptLine& l);
    void key(const ScriptLine& l);
    void contact(const ScriptLine& l);  // trigger, collide
    void restart(const ScriptLine& l);
    void damageStore(const ScriptLine& l);
    void tolerateLoadError(const ScriptLine& l);
    void language(const ScriptLine& l);
    void pref(const ScriptLine& l);
    void touch(const ScriptLine& l);
    void pad(const ScriptLine& l);
    void clearLog(const ScriptLine& l);
    void clearTriggers(const ScriptLine& l);

    // Checking and printing.
    void print(const ScriptLine& l);
    void expect(const ScriptLine& l);
    void expectStoreInt(const ScriptLine& l);
    void expectStoreFloat(const ScriptLine& l);
    void expectPref(const ScriptLine& l);
    void expectField(const ScriptLine& l);
    void expectShown(const ScriptLine& l);  // shown, hidden
    void expectPos(const ScriptLine& l);
    void expectBelow(const ScriptLine& l);
    void expectSideways(const ScriptLine& l);  // left-of, right-of
    void expectTint(const ScriptLine& l);
    void expectText(const ScriptLine& l);
    void expectLabel(const ScriptLine& l);
    void expectSlider(const ScriptLine& l);
    void expectMuted(const ScriptLine& l);  // muted, unmuted
    void expectPlays(const ScriptLine& l);
    void expectSwitched(const ScriptLine& l);  // switched-on, switched-off
    void expectScene(const ScriptLine& l);
    void expectTimescale(const ScriptLine& l);
    void expectQuit(const ScriptLine& l);
    void expectLog(const ScriptLine& l);  // log, no-log
    void expectTrigger(const ScriptLine& l);
    void expectAnim(const ScriptLine& l);

    static const std::vector<std::pair<std::string, Command>>& commands();
    static const std::vector<std::pair<std::string, Command>>& checks();
};

}  // namespace fh
