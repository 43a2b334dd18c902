#pragma once
// The platform systems every run of the game attaches to its engine, in
// the window and in headless scenarios alike: physics and animation, and
// the (offline) game-services client the start-up activates.
#include <memory>
#include <string>

#include "platform/core/engine.h"

namespace fh {

class PhysicsSystem;
class GameServicesClient;

class GameSystems {
public:
    explicit GameSystems(const std::string& contentDir);
    ~GameSystems();
    void attach(Engine& engine);
    void detach(Engine& engine);

private:
    std::string contentDir_;
    std::unique_ptr<PhysicsSystem> physics_;
    std::unique_ptr<System> animation_;
    std::unique_ptr<GameServicesClient> services_;
};

}  // namespace fh
