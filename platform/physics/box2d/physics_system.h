#pragma once
// Real 2D physics on Box2D. When a scene loads, every object with a Body (or
// with colliders alone: a static body) gets a Box2D body, its colliders get
// fixtures and the solid layer of each TileMap becomes static boxes. Each
// frame the world runs fixed steps on scaled time; code changes (moves,
// velocities, shown/hidden, simulated, trigger switches) are applied before
// each step, results are written back after it, and the contacts that began
// are then delivered to the components of both objects.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/math.h"

namespace fh {

struct PhysicsSettings {
    Vec2 gravity{0, -30};            // m/s², scaled per body by Body::gravityScale
    float fixedStep = 1.0f / 60.0f;  // seconds of scaled time per step
    int32_t velocityIterations = 8;  // Box2D solver passes per step
    int32_t positionIterations = 3;
    int32_t maxStepsPerFrame = 5;  // a longer frame leaves the rest for later frames
    std::string mapDir;            // folder of TileMap files (content/maps)
    bool allowSleep = true;        // bodies at rest stop simulating until disturbed
    // A dynamic body standing on something and moving slower than this
    // vertically (m/s) reads exactly 0 vertical velocity: the solver leaves
    // a residue of about 1e-6 that would defeat `velocity().y == 0` tests.
    float restingSpeed = 1e-3f;
};

class PhysicsSystem : public System {
public:
    // Box2D fixtures made for the object's colliders or map cells.
    virtual int fixtureCount(const SceneObject& obj) const = 0;
    // Fixed steps run since the scene loaded.
    virtual uint64_t stepCount() const = 0;
};

std::unique_ptr<PhysicsSystem> makePhysicsSystem(PhysicsSettings settings = {});

}  // namespace fh
