#pragma once
// The engine: owns the current scene and runs frames in a fixed order.
//
// One frame, in this order:
//   1. start calls of every live component not started yet (scene order);
//   2. queued operations of controls (and the scenario runner), then queued
//      contacts;
//   3. systems before ticks (physics: fixed steps on scaled time, then the
//      contacts collected during the steps);
//   4. frame ticks (scene order, or reversed by a test-only switch);
//   5. timed sequences;
//   6. systems after ticks (animation, with its events);
//   7. removals that are due;
//   8. the periodic saves of the store and the preferences, and a language
//      newly chosen in the preferences shown;
//   9. a requested scene change: the store is saved, the old scene torn
//      down, the new one built, its references resolved and all its start
//      calls run, so they all come before its first frame tick. A scene
//      loaded in the background was built on a worker thread while the
//      frames went on; it is switched to at the end of the first frame that
//      finds its build finished. A scene that cannot be built leaves the
//      current one as it is, with the load notice added over it.
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/core/scene.h"
#include "platform/core/texts.h"
#include "platform/input/input.h"

namespace fh {

class Store;
class Prefs;
class Component;

// Hooks for the platform's systems (physics, animation, drawing, audio).
class System {
public:
    virtual ~System() = default;
    // Checks a newly built scene before it replaces the current one (an
    // animation event that names a missing operation): false with `error`.
    virtual bool validate(Scene&, std::string& /*error*/) { return true; }
    virtual void sceneLoaded(Scene&) {}
    virtual void sceneUnloading(Scene&) {}
    virtual void beforeTicks(Scene&, float /*scaledDt*/) {}
    virtual void afterTicks(Scene&, float /*scaledDt*/) {}
};

// Builds scenes by name or build index (the scene loader).
class SceneProvider {
public:
    virtual ~SceneProvider() = default;
    // Null with `error` set (naming file, object and field) when the scene
    // cannot be built.
    virtual std::unique_ptr<Scene> build(Engine& engine, const std::string& name,
                                         std::string& error) = 0;
    virtual std::optional<std::string> nameAt(int buildIndex) const = 0;
    virtual int indexOf(const std::string& name) const = 0;
    // Adds an instance of the prefab, named as the prefab, to a live scene
    // (the notice of a load that failed); false with `error` set when there is
    // no such prefab or it cannot be built, and then nothing is added.
    virtual bool addPrefab(Engine& /*engine*/, Scene& /*scene*/, const std::string& prefab,
                           std::string& error) {
        error = "no prefab \"" + prefab + "\": this scene provider has no prefabs";
        return false;
    }
};

// A requested scene that could not be loaded (its file broken, of a newer
// format, or naming a class this build lacks): the current scene went on.
struct LoadFailure {
    std::string scene;    // the name asked for ("#N" for a build index without a scene)
    std::string reason;   // the loader's message, as the log has it
    uint64_t serial = 0;  // counts the failures of the run, so a notice sees a new one
};

// A scene load running in the background. done() turns true once the scene
// is the current one, never before; failed() when it could not be built (the
// error is reported like any broken scene, and the current scene goes on).
class AsyncLoad {
public:
    explicit AsyncLoad(std::string scene) : scene_(std::move(scene)) {}
    const std::string& scene() const { return scene_; }
    bool done() const { return done_; }
    bool failed() const { return failed_; }

private:
    friend class Engine;
    std::string scene_;
    bool done_ = false;
    bool failed_ = false;
    bool cancelled_ = false;  // a later request replaced it
};

class Engine {
public:
    Engine(Registry& registry, Store& store, DebugLog& log, SceneProvider& scenes);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Registry& registry() const { return registry_; }
    Store& store() const { return store_; }
    // The player's preferences (layout, volumes, language, display): in
    // memory until the host gives the ones of its store file.
    Prefs& prefs() const { return *prefs_; }
    void setPrefs(Prefs& prefs) { prefs_ = &prefs; }
    DebugLog& log() const { return log_; }
    InputState& input() { return input_; }
    Scene* scene() const { return scene_.get(); }
    // The text tables; a scene's texts are put in when it is built.
    Texts& texts() { return texts_; }
    const Texts& texts() const { return texts_; }
    // Switches the language and shows the current scene's texts (labels and
    // text files) in it at once; false for a language without a table.
    bool setLanguage(std::string_view code);
    // The language at start: the player's choice in the preferences
    // ("language") when there is a table for it, else the first of the
    // system's languages that has one, else English.
    void startLanguage(const std::vector<std::string>& systemPreferred);

    // Time: the delta of this frame in seconds, scaled and unscaled.
    float deltaTime() const { return scaledDt_; }
    float unscaledDeltaTime() const { return unscaledDt_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float s) { timeScale_ = s; }
    uint64_t frameCount() const { return frame_; }
    // Longest frame delta taken as is; longer frames (a stall, a return
    // from the background) are cut to it so nothing catches up at once.
    void setMaxFrameDelta(double seconds) { maxDt_ = seconds; }

    // Scene changes take effect at the end of the current frame. The latest
    // request wins: a load replaces a background load still on its way.
    // With `timeScale`, the time scale is set to it once the new scene is
    // entered (before its start calls); a load that fails leaves the current
    // scene's own, so a paused level stays paused under its menu.
    void loadScene(const std::string& name, std::optional<float> timeScale = std::nullopt);
    void loadScene(int buildIndex, std::optional<float> timeScale = std::nullopt);
    // Reads and builds the scene on a worker thread, so the frames (a
    // loading bar) go on meanwhile; asking again for the scene already on its
    // way gives the same load.
    std::shared_ptr<AsyncLoad> loadSceneAsync(const std::string& name);
    // Headless runs wait for a background build at the end of the frame
    // that asked for it, so a script sees the switch on a fixed frame.
    void setWaitForBackgroundLoads(bool on) { waitForLoads_ = on; }
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    void frame(double unscaledDt);
    // Runs the end-of-frame scene change now (start-up, tests).
    bool applyPendingLoad();
    // Ends the current scene and saves the store (ordinary quit).
    void shutdown();

    // Work that must run before the next frame's ticks: control presses and
    // animation events raised outside a frame, the runner's calls.
    void queue(std::function<void()> call) { queued_.push_back(std::move(call)); }
    void addSystem(System* s) { systems_.push_back(s); }
    void removeSystem(System* s);
    const std::vector<System*>& systems() const { return systems_; }

    // Content errors (a broken scene file): reported, and the game goes on.
    using ErrorSink = std::function<void(const std::string&)>;
    void setErrorSink(ErrorSink sink) { errorSink_ = std::move(sink); }
    void reportError(const std::string& message);

    // The last scene that could not be loaded, until the player closes its
    // notice; null when there is none. It is set before the error is
    // reported, so an error sink can tell a failed load by it.
    const LoadFailure* loadFailure() const { return loadFailure_ ? &*loadFailure_ : nullptr; }
    void dismissLoadFailure() { loadFailure_.reset(); }
    // The prefab added to the current scene, once, when a load fails, to
    // tell the player (its component reads loadFailure()); none by default.
    // A prefab that cannot be added is only logged: the error is reported.
    void setLoadNotice(std::string prefab) { loadNotice_ = std::move(prefab); }

    void setTickOrder(TickOrder order) { tickOrder_ = order; }

    // Services the app hands to components (the game-services client), one
    // per type, owned by the app; null when the app offers none.
    template <class T>
    void provide(T* service) {
        services_[typeid(T)] = service;
    }
    template <class T>
    T* service() const {
        auto it = services_.find(typeid(T));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second);
    }

private:
    struct Built {
        std::string name;
        std::unique_ptr<Scene> scene;
        std::string error;
        std::optional<float> timeScale;  // set once the scene is entered
    };
    struct BackgroundLoad {
        std::shared_ptr<AsyncLoad> handle;
        std::future<Built> result;
    };

    Registry& registry_;
    Store& store_;
    DebugLog& log_;
    SceneProvider& scenes_;
    InputState input_;
    Texts texts_;
    std::unique_ptr<Prefs> ownPrefs_;
    Prefs* prefs_;
    std::unique_ptr<Scene> scene_;
    std::vector<System*> systems_;
    std::vector<std::function<void()>> queued_;
    std::optional<std::string> pendingLoad_;
    std::optional<float> pendingTimeScale_;
    // One build at a time: the scene provider is not made for two threads.
    std::mutex buildMutex_;
    // Declared after the mutex: destroyed first, each waiting for its worker.
    std::vector<BackgroundLoad> background_;
    bool waitForLoads_ = false;
    std::unordered_map<std::type_index, void*> services_;
    ErrorSink errorSink_;
    std::optional<LoadFailure> loadFailure_;
    uint64_t loadFailures_ = 0;
    std::string loadNotice_;
    TickOrder tickOrder_ = TickOrder::SceneOrder;
    float timeScale_ = 1;
    float scaledDt_ = 0, unscaledDt_ = 0;
    double maxDt_ = 0.1;
    uint64_t frame_ = 0;
    uint64_t prefsSeen_ = 0;  // the preferences' version last followed
    bool quitRequested_ = false;
    void teardown();
    Built build(const std::string& name);
    // Checks and switches to a built scene; false (reported) without one.
    bool switchTo(Built next);
    // Records and reports a load that failed, and puts the notice over the
    // current scene.
    void loadFailed(const std::string& scene, const std::string& reason);
    void finishBackgroundLoads();
    void cancelBackgroundLoads();
    // Shows a language chosen in the preferences since the last frame.
    void followPrefs();
    // Runs every component's localize hook; with `rereadFiles` also reads
    // their text files again in the current language.
    void applyTexts(Scene& scene, bool rereadFiles);
    // Runs the localize hooks of an object and everything below it.
    void localize(SceneObject& root);
};

}  // namespace fh
