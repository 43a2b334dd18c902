#pragma once
// The platform systems every run of the game attaches to its engine, in
// the window and in headless scenarios alike: physics and animation.
#include <memory>
#include <string>

#include "platform/core/engine.h"

namespace fh {

class PhysicsSystem;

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
};

}  // namespace fh
