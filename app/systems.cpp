/*
 * Builds the physics, animation and game-services objects for one engine and lends them to it as
 * raw pointers, so attach must be paired with a detach while that engine still exists.
 */
#include "app/systems.h"

#include <filesystem>

#include "platform/animation/animation_system.h"
#include "platform/physics/box2d/physics_system.h"
#include "platform/services/game_services.h"

namespace fh {

namespace fs = std::filesystem;

GameSystems::GameSystems(const std::string& contentDir) : contentDir_(contentDir) {}
// Defined here, where the types the header only forward-declares are complete, as unique_ptr needs
// to delete them. It does not detach.
GameSystems::~GameSystems() = default;

void GameSystems::attach(Engine& engine) {
    PhysicsSettings ps;
    ps.mapDir = (fs::path(contentDir_) / "maps").string();
    physics_ = makePhysicsSystem(ps);
    animation_ = makeAnimationSystem({(fs::path(contentDir_) / "animations").string()});
    engine.addSystem(physics_.get());
    engine.addSystem(animation_.get());
    services_ = std::make_unique<GameServicesClient>(engine.log());
    engine.provide(services_.get());
    // A scene that cannot be loaded is told to the player over the scene
    // they stay in (content/prefabs/load_notice.json).
    engine.setLoadNotice("load_notice");
}

void GameSystems::detach(Engine& engine) {
    // The engine lets go of each pointer before the resets below free the objects.
    if (physics_) engine.removeSystem(physics_.get());
    if (animation_) engine.removeSystem(animation_.get());
    engine.provide<GameServicesClient>(nullptr);
    engine.setLoadNotice("");
    physics_.reset();
    animation_.reset();
    services_.reset();
}

}  // namespace fh
