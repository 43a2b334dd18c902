/*
 * Assembles a playable game from a content folder and drives it without a window: a store, an
 * engine with physics and animation, and an SDL software renderer over a surface in memory. A
 * constructor cannot return an error, so the first message about the scene list or the texts is
 * kept, and load() hands it back before it touches the engine. load() queues a scene and applies
 * it at once; draw() then paints whatever scene the engine holds.
 */
#include "tests/support/game_rig.h"

#include <filesystem>

#include "game/register.h"
#include "game/sandbox/sandbox_hero.h"
#include "platform/animation/animation_system.h"
#include "platform/physics/box2d/physics_system.h"
#include "platform/register.h"
#include "platform/scenefile/text_tables.h"

namespace fh::testing {

namespace fs = std::filesystem;

GameRig::GameRig(const RigPaths& paths, const std::string& storePath)
    : scenes_({(fs::path(paths.contentDir) / "scenes").string()}) {
    registerPlatform(registry_);
    registerSandbox(registry_);
    registerGame(registry_);
    scenes_.setTextDir((fs::path(paths.contentDir) / "texts").string());
    scenes_.loadList((fs::path(paths.contentDir) / "scenes.json").string(), listError_);
    if (storePath.empty())
        store_ = std::make_unique<Store>();
    else
        store_ = Store::open(storePath, [](const std::string&) {});
    // The engine asks made_, not scenes_, for its scenes, so one added in code wins over a file of
    // the same name.
    engine_ = std::make_unique<Engine>(registry_, *store_, log_, made_);
    // Labels name their words by key: the game's tables, in English.
    std::string textError;
    // The load stands first in the condition so that it runs even when the scene list has failed;
    // the older message is then the one kept.
    if (!loadTextTables((fs::path(paths.contentDir) / "texts").string(), engine_->texts(),
                        textError) &&
        listError_.empty())
        listError_ = textError;
    engine_->setErrorSink([](const std::string&) {});
    PhysicsSettings ps;
    ps.mapDir = (fs::path(paths.contentDir) / "maps").string();
    physics_ = makePhysicsSystem(ps);
    animation_ = makeAnimationSystem({(fs::path(paths.contentDir) / "animations").string()});
    engine_->addSystem(physics_.get());
    engine_->addSystem(animation_.get());
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    RenderSettings rs;
    rs.generatedDir = paths.generatedDir;
    rs.mapDir = (fs::path(paths.contentDir) / "maps").string();
    rs.report = [](const std::string&) {};
    renderer_ = std::make_unique<Renderer>(sdl_, rs);
}

GameRig::~GameRig() {
    engine_->shutdown();
    // The engine holds plain pointers to both systems, and they are destroyed before it, being
    // declared after engine_, so they are taken out while they still live.
    engine_->removeSystem(animation_.get());
    engine_->removeSystem(physics_.get());
    // Undone in reverse: renderer_ was built on sdl_, and sdl_ draws into surface_.
    renderer_.reset();
    SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
}

bool GameRig::load(const std::string& scene, std::string& error) {
    if (!listError_.empty()) {
        error = listError_;
        return false;
    }
    std::string reported;
    // The sink refers to a local, so it is replaced again before returning; of several messages
    // the last one stays.
    engine_->setErrorSink([&reported](const std::string& m) { reported = m; });
    engine_->loadScene(scene);
    bool ok = engine_->applyPendingLoad();
    engine_->setErrorSink([](const std::string&) {});
    if (!ok) error = reported.empty() ? "the scene " + scene + " did not load" : reported;
    return ok;
}

void GameRig::draw() {
    if (engine_->scene()) renderer_->draw(*engine_->scene(), kWidth, kHeight);
    SDL_RenderPresent(sdl_);
}

std::unique_ptr<Scene> GameRig::Scenes::build(Engine& e, const std::string& name,
                                              std::string& error) {
    auto it = made_.find(name);
    if (it == made_.end()) return files_.build(e, name, error);
    // A scene made in code keeps the list index of its name, and takes its prefabs from the files.
    return SceneLibrary::buildFromText(e, name, files_.indexOf(name), it->second, name + ".json",
                                       error, "",
                                       [this](const std::string& n) { return files_.prefab(n); });
}

std::vector<std::string> builtScenes(const RigPaths& paths) {
    SceneLibrary lib({(fs::path(paths.contentDir) / "scenes").string()});
    std::string error;
    std::vector<std::string> out;
    if (!lib.loadList((fs::path(paths.contentDir) / "scenes.json").string(), error)) return out;
    for (const std::string& name : lib.list())
        if (lib.fileFor(name)) out.push_back(name);
    return out;
}

}  // namespace fh::testing
