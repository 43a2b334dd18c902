#pragma once
// Collects the contacts that begin during a Box2D step; no game code runs
// inside the step. Each fixture carries its record index and a group as
// user data: a group is one collider, or all the cells of one tile map, so
// stepping from one map cell onto the next is not a new contact. A pair
// that parts and touches again within one step (or while the scene side is
// being applied before it) is not new either.
//
// It also lets bodies that give no footing (Body::footing off) push dynamic
// bodies only sideways: a contact between them whose normal is within 60
// degrees of vertical is switched off for that step, so a body coming down
// on top of one passes through instead of resting there, and one that got
// inside it is never pressed down into the floor; from the side it blocks
// as ever.
#include <box2d/b2_world_callbacks.h>

#include <cstdint>
#include <vector>

#include "platform/physics/box2d/pair_table.h"

namespace fh {

// A contact supports a body when its normal is within 60 degrees of up.
constexpr float kSupportNormalY = 0.5f;

struct BeganContact {
    uint32_t a = 0, b = 0;  // fixture record indices
    bool sensor = false;    // either side is a trigger
};

class ContactCollector : public b2ContactListener {
public:
    ContactCollector();
    static uintptr_t userData(uint32_t group, uint32_t index);

    // Called before the scene side is applied for the next step.
    void beginStep() { ++step_; }
    std::vector<BeganContact>& began() { return began_; }
    void clear();

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

    // Per body record (the b2Body's user data): whether it gives no footing.
    void setFootless(uint32_t body, bool footless);

private:
    PairTable::Pair& pairOf(b2Contact* contact, uint32_t& a, uint32_t& b);
    bool footless(uint32_t body) const { return body < footless_.size() && footless_[body]; }
    std::vector<BeganContact> began_;
    std::vector<uint8_t> footless_;
    PairTable pairs_;
    uint64_t step_ = 1;
};

}  // namespace fh
