#pragma once
// The data side of 2D physics. Components set these fields; the physics
// system (Box2D) builds bodies from them when the scene loads, applies
// what code writes before each step and reads the results back after it.
// Units: metres (= world units), seconds, degrees.
#include <algorithm>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace fh {

class Body : public Component {
public:
    static void bind(ClassBinder<Body>& b);

    std::string type = "dynamic";  // "dynamic", "kinematic" or "static"
    float gravityScale = 1;        // multiplies the world's gravity (default (0, -30))
    bool fixedRotation = false;    // never turns under contacts (heroes)
    float linearDamping = 0;
    float mass = 1;  // kilograms; colliders' density is derived from it
    // Whether other bodies can stand on it. Off (an enemy whose chase
    // lifts it into the air): it pushes dynamic bodies only sideways, so a
    // body coming down on top of it passes through instead of riding it,
    // and it never presses one down; from the side it still blocks.
    bool footing = true;

    Vec2 velocity() const { return velocity_; }
    void setVelocity(Vec2 v);
    // Out of the simulation: no motion, no contacts, until switched back.
    bool simulated() const { return simulated_; }
    void setSimulated(bool on);

    // For the physics system: what code changed since the last step.
    bool velocityWritten() const { return velocityWritten_; }
    bool simulatedChanged() const { return simulatedChanged_; }
    void clearWrites() { velocityWritten_ = simulatedChanged_ = false; }
    void readBackVelocity(Vec2 v) { velocity_ = v; }
    // Stood on something solid after the last step: a touching contact with
    // a collider that is not a trigger, below the body. Set by the physics
    // system (false without one); a jump re-arms only on it, so the top of
    // a jump or a roof pressed from below never counts as ground.
    bool standing() const { return standing_; }
    // The objects whose colliders held it up after the last step (empty
    // when not standing): a platform asks whether it is one of them, so a
    // body that only stands next to it on other ground is not on it.
    bool standsOn(const SceneObject& o) const {
        return std::find(supports_.begin(), supports_.end(), &o) != supports_.end();
    }
    // For the physics system: filled in place, so a step allocates nothing.
    std::vector<const SceneObject*>& readBackSupports() { return supports_; }
    void readBackStanding(bool on) { standing_ = on; }
    void* backend = nullptr;  // the b2Body, owned by the physics system

private:
    Vec2 velocity_{};
    bool simulated_ = true;
    bool standing_ = false;
    std::vector<const SceneObject*> supports_;
    bool velocityWritten_ = false;
    bool simulatedChanged_ = false;
};

// Shared by the collider shapes: trigger switch, material and offset.
class Collider : public Component {
public:
    bool isTrigger() const { return trigger_; }
    void setTrigger(bool on);
    bool triggerChanged() const { return triggerChanged_; }
    void clearTriggerChanged() { triggerChanged_ = false; }

    Vec3 offset{};  // from the object's position, in world units
    float friction = 0.4f;
    float bounciness = 0;
    void* backend = nullptr;  // the b2Fixture

protected:
    template <class T>
    static void bindCommon(ClassBinder<T>& b) {
        b.template field<bool>("isTrigger", &Collider::trigger_);
        b.template field<Vec3>("offset", &Collider::offset);
        b.template field<float>("friction", &Collider::friction);
        b.template field<float>("bounciness", &Collider::bounciness);
    }
    bool trigger_ = false;
    bool triggerChanged_ = false;
};

class BoxCollider : public Collider {
public:
    static void bind(ClassBinder<BoxCollider>& b);
    Vec3 size{1, 1, 0};  // width and height in world units
};

class CircleCollider : public Collider {
public:
    static void bind(ClassBinder<CircleCollider>& b);
    float radius = 0.5f;
};

class PolygonCollider : public Collider {
public:
    static void bind(ClassBinder<PolygonCollider>& b);
    std::vector<float> points;  // x0, y0, x1, y1, ... counter-clockwise, 3 to 8 points
};

void registerPhysicsComponents(Registry& r);

}  // namespace fh
