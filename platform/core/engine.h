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
//   8. the store's periodic save;
//   9. a requested scene change: the store is saved, the old scene torn
//      down, the new one built, its references resolved and all its start
//      calls run, so they all come before its first frame tick.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/core/scene.h"
#include "platform/input/input.h"

namespace fh {

class Store;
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
};

// A scene load running in the background; done() once the scene is current.
class AsyncLoad {
public:
    bool done() const { return done_; }

private:
    friend class Engine;
    bool done_ = false;
};

class Engine {
public:
    Engine(Registry& registry, Store& store, DebugLog& log, SceneProvider& scenes);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Registry& registry() const { return registry_; }
    Store& store() const { return store_; }
    DebugLog& log() const { return log_; }
    InputState& input() { return input_; }
    Scene* scene() const { return scene_.get(); }

    // Time: the delta of this frame in seconds, scaled and unscaled.
    float deltaTime() const { return scaledDt_; }
    float unscaledDeltaTime() const { return unscaledDt_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float s) { timeScale_ = s; }
    uint64_t frameCount() const { return frame_; }
    // Longest frame delta taken as is; longer frames (a stall, a return
    // from the background) are cut to it so nothing catches up at once.
    void setMaxFrameDelta(double seconds) { maxDt_ = seconds; }

    // Scene changes take effect at the end of the current frame.
    void loadScene(const std::string& name);
    void loadScene(int buildIndex);
    std::shared_ptr<AsyncLoad> loadSceneAsync(const std::string& name);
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

    void setTickOrder(TickOrder order) { tickOrder_ = order; }

private:
    Registry& registry_;
    Store& store_;
    DebugLog& log_;
    SceneProvider& scenes_;
    InputState input_;
    std::unique_ptr<Scene> scene_;
    std::vector<System*> systems_;
    std::vector<std::function<void()>> queued_;
    std::optional<std::string> pendingLoad_;
    std::shared_ptr<AsyncLoad> pendingAsync_;
    ErrorSink errorSink_;
    TickOrder tickOrder_ = TickOrder::SceneOrder;
    float timeScale_ = 1;
    float scaledDt_ = 0, unscaledDt_ = 0;
    double maxDt_ = 0.1;
    uint64_t frame_ = 0;
    bool quitRequested_ = false;
    void teardown();
};

}  // namespace fh
