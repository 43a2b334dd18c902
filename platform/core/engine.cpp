/*
 * Drives frames and swaps scenes. Load requests only record a name; applyPendingLoad() acts on it
 * after the frame's work, so no scene is replaced while its own components run.
 */
#include "platform/core/engine.h"

#include <algorithm>

#include "platform/core/component.h"
#include "platform/store/store.h"

namespace fh {

Engine::Engine(Registry& registry, Store& store, DebugLog& log, SceneProvider& scenes)
    : registry_(registry), store_(store), log_(log), scenes_(scenes) {}

Engine::~Engine() {
    teardown();
}

void Engine::reportError(const std::string& message) {
    if (errorSink_)
        errorSink_(message);
    else
        std::fprintf(stderr, "error: %s\n", message.c_str());
}

void Engine::removeSystem(System* s) { std::erase(systems_, s); }

void Engine::loadScene(const std::string& name) {
    pendingLoad_ = name;
    // The latest request wins, and the handle of an earlier one is dropped with it.
    pendingAsync_.reset();
}

void Engine::loadScene(int buildIndex) {
    auto name = scenes_.nameAt(buildIndex);
    if (!name) {
        reportError("no scene at build index " + std::to_string(buildIndex) + " in the scene list");
        return;
    }
    loadScene(*name);
}

std::shared_ptr<AsyncLoad> Engine::loadSceneAsync(const std::string& name) {
    // Scene files are small; building happens at the end of the frame and
    // the load counts as done once the scene is current.
    loadScene(name);
    // Must follow loadScene(), which resets the handle.
    pendingAsync_ = std::make_shared<AsyncLoad>();
    return pendingAsync_;
}

void Engine::teardown() {
    // Makes a second call harmless, as when the destructor follows shutdown().
    if (!scene_) return;
    for (auto* s : systems_) s->sceneUnloading(*scene_);
    scene_.reset();
}

bool Engine::applyPendingLoad() {
    if (!pendingLoad_) return false;
    std::string name = *pendingLoad_;
    pendingLoad_.reset();
    auto async = std::move(pendingAsync_);
    std::string error;
    auto next = scenes_.build(*this, name, error);
    // Stops at the first failure, keeping its error; the current scene is still untouched and goes
    // on.
    for (auto* s : systems_) {
        if (!next) break;
        if (!s->validate(*next, error)) next.reset();
    }
    if (!next) {
        reportError(error);
        return false;
    }
    store_.flushAsync();
    teardown();
    // Queued calls may refer to objects of the scene just destroyed.
    queued_.clear();
    scene_ = std::move(next);
    for (auto* s : systems_) s->sceneLoaded(*scene_);
    scene_->runStarts();
    if (async) async->done_ = true;
    return true;
}

void Engine::frame(double unscaledDt) {
    // With the default limit of 0.1, a delta of 0.5 becomes 0.1, and a negative one 0; at time
    // scale 0.5 the scaled delta is then 0.05.
    unscaledDt_ = static_cast<float>(std::clamp(unscaledDt, 0.0, maxDt_));
    scaledDt_ = unscaledDt_ * timeScale_;
    ++frame_;
    input_.beginFrame();
    if (scene_) {
        scene_->runStarts();
        // Moved out first, so a call that queues another doesn't change the list being walked; the
        // new one waits for the next frame.
        auto calls = std::move(queued_);
        queued_.clear();
        for (auto& call : calls) call();
        for (auto* s : systems_) s->beforeTicks(*scene_, scaledDt_);
        scene_->runTicks(tickOrder_);
        scene_->advanceSequences(scaledDt_, frame_);
        for (auto* s : systems_) s->afterTicks(*scene_, scaledDt_);
        scene_->processRemovals(scaledDt_);
    } else {
        queued_.clear();
    }
    // Unscaled time, so a time scale of 0 doesn't hold up the store.
    store_.tick(unscaledDt_);
    applyPendingLoad();
}

void Engine::shutdown() {
    teardown();
    pendingLoad_.reset();
    store_.flushNow();
}

}  // namespace fh
