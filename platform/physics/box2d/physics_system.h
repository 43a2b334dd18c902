#pragma once
// Real 2D physics on Box2D. When a scene loads, every object with a Body (or
// with colliders alone: a static body) gets a Box2D body; colliders become
// its fixtures, those on child objects without a Body of their own joining
// the nearest ancestor's body (a hero's sword hitbox). The "solid" layer of
// each solid TileMap becomes a few static boxes. Each frame the world runs
// fixed steps on scaled time. Before each step what code changed is applied
// (moves, velocities, Body and collider fields, shown/hidden, simulated,
// trigger switches); after it, positions, turns and velocities are written
// back and the contacts that began are delivered.
//
// Contacts: one onTrigger (either side a trigger) or onCollision per pair
// of colliders that starts touching (a whole map counts as one collider),
// to every component of both objects, after the step and in the order they
// began. A contact is dropped if either object is no longer live by then.
// As in Box2D, one side must be dynamic: static and kinematic bodies never
// touch each other. Hidden objects and switched-off colliders touch nothing.
//
// Mass: Body::mass is spread over the solid shapes; triggers weigh nothing.
// Offsets (and child objects) follow the object's mirroring by a negative
// x scale, so a hitbox in front of a hero stays in front when it turns.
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
    // a residue of about 1e-7 that would defeat `velocity().y == 0` tests.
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
