/*
 * Runs the game frame by frame and changes scenes. Load requests are only noted during a frame, as
 * a pending name or a background build, and carried out at its end, when the old scene is no
 * longer being stepped. Both kinds go through switchTo(), which replaces the current scene only
 * once the new one is built and accepted by every system. The latest request wins over earlier
 * ones.
 */
#include "platform/core/engine.h"

#include <algorithm>
#include <chrono>
#include <system_error>
#include <utility>

#include "platform/core/component.h"
#include "platform/core/files.h"
#include "platform/store/prefs.h"
#include "platform/store/store.h"

namespace fh {

Engine::Engine(Registry& registry, Store& store, DebugLog& log, SceneProvider& scenes)
    : registry_(registry),
      store_(store),
      log_(log),
      scenes_(scenes),
      ownPrefs_(std::make_unique<Prefs>()),
      prefs_(ownPrefs_.get()) {}

// Background builds use this engine, so they must end before its members go.
Engine::~Engine() {
    cancelBackgroundLoads();
    background_.clear();  // waits for builds still running
    teardown();
}

void Engine::reportError(const std::string& message) {
    if (errorSink_)
        errorSink_(message);
    else
        std::fprintf(stderr, "error: %s\n", message.c_str());
}

void Engine::loadFailed(const std::string& scene, const std::string& reason) {
    // The running number tells apart two failures with the same scene and reason.
    loadFailure_ = LoadFailure{scene, reason, ++loadFailures_};
    reportError(reason);
    // Only the log spoke of a failed load before: the player saw a button
    // that did nothing. The notice goes over whatever scene is on; once in
    // a scene it shows each later failure itself.
    if (!scene_ || loadNotice_.empty() || scene_->findObject(loadNotice_)) return;
    std::string error;
    if (!scenes_.addPrefab(*this, *scene_, loadNotice_, error)) {
        log_.write("the load notice cannot be shown: " + error);
        return;
    }
    // Only the notice's own texts: the scene's labels may show what its code
    // put there since they were localized.
    if (SceneObject* notice = scene_->findObject(loadNotice_)) localize(*notice);
}

void Engine::localize(SceneObject& root) {
    for (auto& c : root.components())
        if (const ClassInfo& info = c->classInfo(); info.localize) info.localize(*c, texts_);
    for (SceneObject* child : root.children()) localize(*child);
}

void Engine::removeSystem(System* s) {
    std::erase(systems_, s);
}

// Only notes the request; applyPendingLoad() builds the scene when the frame ends. Background
// loads are cancelled so that an older one cannot replace this scene later.
void Engine::loadScene(const std::string& name, std::optional<float> timeScale) {
    pendingLoad_ = name;
    pendingTimeScale_ = timeScale;
    cancelBackgroundLoads();
}

// An unknown index is reported at once and leaves any earlier request standing.
void Engine::loadScene(int buildIndex, std::optional<float> timeScale) {
    auto name = scenes_.nameAt(buildIndex);
    if (!name) {
        loadFailed("#" + std::to_string(buildIndex),
                   "no scene at build index " + std::to_string(buildIndex) + " in the scene list");
        return;
    }
    loadScene(*name, timeScale);
}

std::shared_ptr<AsyncLoad> Engine::loadSceneAsync(const std::string& name) {
    pendingLoad_.reset();
    pendingTimeScale_.reset();
    // Asking again for a scene that is still loading returns the same handle. Cancelled loads are
    // passed over because they will not be switched to.
    for (auto& b : background_)
        if (!b.handle->cancelled_ && b.handle->scene() == name) return b.handle;
    cancelBackgroundLoads();
    auto handle = std::make_shared<AsyncLoad>(name);
    std::future<Built> result;
    try {
        result = std::async(std::launch::async, [this, name] { return build(name); });
    } catch (const std::system_error&) {
        // No thread to be had: build when the frame ends, as a plain load.
        result = std::async(std::launch::deferred, [this, name] { return build(name); });
    }
    background_.push_back({handle, std::move(result)});
    return handle;
}

// Does not stop a build that is running; its result is thrown away when it is collected.
void Engine::cancelBackgroundLoads() {
    for (auto& b : background_) b.handle->cancelled_ = true;
}

// May run on a background thread or in the frame itself, and the lock lets one build run at a
// time. A null scene in the result means failure, with the reason in error.
Engine::Built Engine::build(const std::string& name) {
    // Only the registry (fixed once the app runs) and the provider are read
    // here, and the new scene is nobody else's until it is switched to.
    std::lock_guard<std::mutex> lock(buildMutex_);
    Built b;
    b.name = name;
    b.scene = scenes_.build(*this, name, b.error);
    return b;
}

// At most one load here is not cancelled, because each new one cancels the rest, so a single
// `finished` is enough.
void Engine::finishBackgroundLoads() {
    std::shared_ptr<AsyncLoad> finished;
    Built built;
    for (auto& b : background_) {
        bool wait = waitForLoads_ && !b.handle->cancelled_;
        // A build still running stays for a later frame, unless the engine is set to wait for
        // loads. A deferred build reports deferred, not timeout, and so goes on to get().
        if (!wait && b.result.wait_for(std::chrono::seconds(0)) == std::future_status::timeout)
            continue;
        Built result = b.result.get();  // a deferred build runs here
        if (b.handle->cancelled_) continue;
        finished = b.handle;
        built = std::move(result);
    }
    // Before switching: the new scene's start calls may ask for loads.
    std::erase_if(background_, [](const BackgroundLoad& b) { return !b.result.valid(); });
    if (!finished) return;
    if (switchTo(std::move(built)))
        finished->done_ = true;
    else
        finished->failed_ = true;
}

// Systems are told while the scene still exists, so they can let go of its objects.
void Engine::teardown() {
    if (!scene_) return;
    for (auto* s : systems_) s->sceneUnloading(*scene_);
    scene_.reset();
}

bool Engine::applyPendingLoad() {
    if (!pendingLoad_) return false;
    std::string name = *pendingLoad_;
    // Cleared before the switch, since the new scene's start calls may ask for another load, which
    // must survive.
    pendingLoad_.reset();
    Built next = build(name);
    next.timeScale = std::exchange(pendingTimeScale_, std::nullopt);
    return switchTo(std::move(next));
}

// Validation comes before anything is torn down, so a refused scene leaves the current one running
// and its time scale unchanged.
bool Engine::switchTo(Built next) {
    for (auto* s : systems_) {
        // Stops at the first refusal, so the error stays that system's.
        if (!next.scene) break;
        if (!s->validate(*next.scene, next.error)) next.scene.reset();
    }
    if (!next.scene) {
        loadFailed(next.name, next.error);
        return false;
    }
    if (next.timeScale) timeScale_ = *next.timeScale;
    store_.flushAsync();
    prefs_->flushNow();
    teardown();
    // Calls queued under the old scene must not run in the new one. This comes before the starts,
    // which may queue their own.
    queued_.clear();
    scene_ = std::move(next.scene);
    applyTexts(*scene_, false);
    for (auto* s : systems_) s->sceneLoaded(*scene_);
    scene_->runStarts();
    return true;
}

void Engine::frame(double unscaledDt) {
    // A long stall is cut to maxDt_ and a negative step becomes 0.
    unscaledDt_ = static_cast<float>(std::clamp(unscaledDt, 0.0, maxDt_));
    scaledDt_ = unscaledDt_ * timeScale_;
    ++frame_;
    input_.beginFrame();
    if (scene_) {
        scene_->runStarts();
        // Taken out first, so a call that queues another adds it for the next frame and not to the
        // list being walked.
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
    // These get unscaled time, so a time scale of 0 does not hold them up.
    store_.tick(unscaledDt_);
    prefs_->tick(unscaledDt_);
    followPrefs();
    applyPendingLoad();
    if (!background_.empty()) finishBackgroundLoads();
}

// Returns false when the language cannot be set. The scene's texts are applied again only if the
// version really changed.
bool Engine::setLanguage(std::string_view code) {
    uint64_t before = texts_.version();
    if (!texts_.setLanguage(code)) return false;
    if (scene_ && texts_.version() != before) applyTexts(*scene_, true);
    return true;
}

// The version check skips the lookup on frames where no preference changed.
void Engine::followPrefs() {
    if (prefs_->version() == prefsSeen_) return;
    prefsSeen_ = prefs_->version();
    auto chosen = prefs_->get("language");
    if (chosen && *chosen != texts_.language()) setLanguage(*chosen);
}

void Engine::startLanguage(const std::vector<std::string>& systemPreferred) {
    auto chosen = prefs_->get("language");
    // A saved language that is not available falls back to the system's preferences.
    if (chosen && texts_.hasLanguage(*chosen))
        setLanguage(*chosen);
    else
        setLanguage(texts_.pick(systemPreferred));
}

// rereadFiles is true on a language change, when an asset's path may lead to another file, and
// false for a newly switched scene.
void Engine::applyTexts(Scene& scene, bool rereadFiles) {
    for (SceneObject* o : scene.objects())
        for (auto& c : o->components()) {
            const ClassInfo& info = c->classInfo();
            if (info.localize) info.localize(*c, texts_);
            if (!rereadFiles) continue;
            for (const FieldInfo& f : info.fields) {
                if (f.kind != FieldKind::TextAsset) continue;
                auto& asset = f.ref<TextAsset>(*c);
                std::string text;
                // A file that went missing keeps the text already shown.
                if (asset.loaded && readWholeFile(texts_.assetPath(asset.folder, asset.name), text))
                    asset.text = std::move(text);
            }
        }
}

// The flushes come last so that they also cover values set while the scene is unloaded.
void Engine::shutdown() {
    cancelBackgroundLoads();
    background_.clear();
    teardown();
    pendingLoad_.reset();
    pendingTimeScale_.reset();
    store_.flushNow();
    prefs_->flushNow();
}

}  // namespace fh
