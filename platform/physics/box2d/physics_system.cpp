#include "platform/physics/box2d/physics_system.h"

#include <algorithm>

#include "platform/core/component.h"
#include "platform/physics/box2d/physics_world.h"

namespace fh {

namespace {

class Box2dPhysics : public PhysicsSystem {
public:
    explicit Box2dPhysics(PhysicsSettings settings) : settings_(std::move(settings)) {
        delivering_.reserve(256);
    }

    bool validate(Scene& scene, std::string& error) override {
        return validatePhysics(scene, error);
    }

    void sceneLoaded(Scene& scene) override {
        world_ = std::make_unique<PhysicsWorld>(settings_, scene.engine());
        world_->build(scene);
        pending_ = 0;
        steps_ = 0;
    }

    void sceneUnloading(Scene&) override {
        if (world_) world_->detach();
        world_.reset();
    }

    void beforeTicks(Scene&, float scaledDt) override {
        if (!world_ || !(scaledDt > 0)) return;
        const double step = settings_.fixedStep;
        pending_ += scaledDt;
        for (int n = 0; n < settings_.maxStepsPerFrame && pending_ >= step * (1 - 1e-6); ++n) {
            pending_ = std::max(0.0, pending_ - step);
            world_->step();
            ++steps_;
            deliverContacts();
        }
        // What is left waits for the next frames, but never more than one
        // frame's worth: a slow device falls behind in game time instead of
        // spiralling.
        pending_ = std::min(pending_, step * settings_.maxStepsPerFrame);
    }

    int fixtureCount(const SceneObject& obj) const override {
        return world_ ? world_->fixtureCount(obj) : 0;
    }
    uint64_t stepCount() const override { return steps_; }

private:
    // In the order they began. A contact is dropped once either object is
    // gone (a coin collected through another of the hero's colliders in
    // the same step); a handler's other changes apply at the next step.
    void deliverContacts() {
        delivering_.swap(world_->began());
        world_->began().clear();
        for (const BeganContact& c : delivering_) {
            SceneObject* a = world_->fixture(c.a).owner;
            SceneObject* b = world_->fixture(c.b).owner;
            if (!a->live() || !b->live()) continue;
            deliver(*a, *b, c.sensor);
            deliver(*b, *a, c.sensor);
        }
        delivering_.clear();
    }

    static void deliver(SceneObject& to, SceneObject& other, bool sensor) {
        const auto& components = to.components();
        for (size_t i = 0; i < components.size() && to.live(); ++i) {
            Contact contact{&other, other.tag()};
            if (sensor)
                components[i]->onTrigger(contact);
            else
                components[i]->onCollision(contact);
        }
    }

    PhysicsSettings settings_;
    std::unique_ptr<PhysicsWorld> world_;
    std::vector<BeganContact> delivering_;
    double pending_ = 0;  // scaled seconds not yet stepped
    uint64_t steps_ = 0;
};

}  // namespace

std::unique_ptr<PhysicsSystem> makePhysicsSystem(PhysicsSettings settings) {
    return std::make_unique<Box2dPhysics>(std::move(settings));
}

}  // namespace fh
