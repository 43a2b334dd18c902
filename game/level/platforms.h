#pragma once
// Platforms that move: MovingPlatform rides back and forth between its start
// and a second point and carries the hero standing on it; FallingPlatform
// gives way a moment after the hero lands on it and comes back later. Both
// sit on an object with a kinematic Body and a BoxCollider (the floor the
// hero stands on).
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace fh {

class Body;
class BoxCollider;
class PlayerMove;

// Where a platform's floor is, and whether the live hero stands on it.
struct PlatformFloor {
    Body* body = nullptr;
    BoxCollider* box = nullptr;

    bool find(Component& c);
    // `hero` (the live hero's movement) when this floor of the platform `c`
    // is what holds him up, else null.
    PlayerMove* heroOn(const Component& c, PlayerMove* hero) const;
    // `hero` when he stands on anything with his feet at this floor's top
    // and over its width: for a floor that holds nobody up itself (a
    // trigger lying in the ground, as belts do).
    PlayerMove* heroOver(const Component& c, PlayerMove* hero) const;
};

class MovingPlatform : public Component {
public:
    static void bind(ClassBinder<MovingPlatform>& b);
    void start() override;
    void tick() override;

    Vec3 travel{};      // from the start to the far end, world units
    float speed = 1;    // units per second
    float pause = 1;    // seconds of rest at each end
    bool carry = true;  // takes the hero standing on it along sideways

private:
    PlatformFloor floor_;
    Vec3 from_{};
    Vec3 last_{};        // where it was at the last tick
    float along_ = 0;    // 0 at the start, 1 at the far end
    float dir_ = 1;      // +1 towards the far end, -1 back
    float resting_ = 0;  // seconds of the pause left
};

class FallingPlatform : public Component {
public:
    static void bind(ClassBinder<FallingPlatform>& b);
    void start() override;
    void tick() override;

    float delay = 0.6f;   // seconds from the hero's landing to the fall
    float shake = 0.05f;  // sideways shiver while it gives way, units
    float gravity = 25;   // units per second squared once it falls
    float drop = 8;       // units it falls before it is gone
    float respawn = 3;    // seconds until it is back in its place

private:
    enum class Phase { Waiting, Giving, Falling, Gone };
    void setPresent(bool on);

    PlatformFloor floor_;
    Vec3 home_{};
    Phase phase_ = Phase::Waiting;
    float timer_ = 0;
    float speed_ = 0;
};

}  // namespace fh
