#pragma once
// An engine with the animation system reading tests/fixtures/animations,
// and the event-listening test components registered.
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "animation_test_components.h"
#include "engine_fixture.h"
#include "platform/animation/animation_system.h"
#include "platform/animation/animator.h"
#include "platform/render/drawables.h"

namespace fh::test {

class AnimationTest : public EngineTest {
protected:
    std::unique_ptr<System> system;

    AnimationTest() {
        registerAnimationTestComponents(registry);
        useControllers(fixtureDir());
    }
    ~AnimationTest() override { engine->removeSystem(system.get()); }

    static std::string fixtureDir() {
        return (std::filesystem::path(__FILE__).parent_path().parent_path() / "fixtures" /
                "animations")
            .string();
    }
    // A fresh system (and so a fresh controller cache) reading `dir`.
    void useControllers(const std::string& dir) {
        if (system) engine->removeSystem(system.get());
        system = makeAnimationSystem({dir});
        engine->addSystem(system.get());
    }
    // The fixture clips play 10 frames a second: one clip frame per step.
    void step(int n = 1) {
        for (int k = 0; k < n; ++k) engine->frame(0.1);
    }
    SceneObject& object(const std::string& name) {
        SceneObject* o = engine->scene() ? engine->scene()->findObject(name) : nullptr;
        if (!o) throw std::runtime_error("no object " + name);
        return *o;
    }
    Animator& anim(const std::string& name) { return *object(name).get<Animator>(); }
    const std::string& sprite(const std::string& name) {
        return object(name).get<SpriteRenderer>()->sprite;
    }
};

}  // namespace fh::test
