#pragma once
// An engine with the Box2D physics system attached, scenes as JSON text and
// a component that records the contacts it receives.
#include <memory>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "platform/physics/body.h"
#include "platform/physics/box2d/physics_system.h"

namespace fh::test {

// Notes every contact with where its object was at that moment; can hide
// its own object on the first one.
class Recorder : public Component {
public:
    static void bind(ClassBinder<Recorder>& b) {
        b.field("hideOnContact", &Recorder::hideOnContact);
    }
    struct Entry {
        std::string kind, tag;
        Vec3 position;
        uint64_t frame = 0;
    };
    bool hideOnContact = false;
    std::vector<Entry> entries;

    void onTrigger(const Contact& c) override { note("trigger", c); }
    void onCollision(const Contact& c) override { note("collide", c); }

private:
    void note(const char* kind, const Contact& c) {
        entries.push_back({kind, std::string(c.tag), object().position(), engine().frameCount()});
        if (hideOnContact) object().hide();
    }
};

class PhysicsTest : public EngineTest {
protected:
    std::unique_ptr<PhysicsSystem> physics;

    PhysicsTest() {
        registry.add<Recorder>("Recorder");
        attach({});
    }
    ~PhysicsTest() override {
        // The scene ends while the system still exists.
        engine->shutdown();
        engine->removeSystem(physics.get());
    }
    void attach(PhysicsSettings settings) {
        if (physics) engine->removeSystem(physics.get());
        settings.mapDir = std::string(FH_FIXTURE_DIR) + "/maps";
        physics = makePhysicsSystem(std::move(settings));
        engine->addSystem(physics.get());
    }
    // Builds (or rebuilds, for a second run) scene "S" from text.
    void start(const std::string& json) {
        if (scenes.texts.count("S") == 0) scenes.order.push_back("S");
        scenes.texts["S"] = json;
        load("S");
    }
    SceneObject* obj(const std::string& name) { return engine->scene()->findObject(name); }
    Body* body(const std::string& name) { return obj(name)->get<Body>(); }
    Recorder* recorder(const std::string& name) { return obj(name)->get<Recorder>(); }
    float y(const std::string& name) { return obj(name)->position().y; }
    // Frames until the body reads exactly 0 vertical velocity (at most `limit`).
    int framesUntilResting(const std::string& name, int limit = 600) {
        for (int n = 1; n <= limit; ++n) {
            frames(1);
            if (body(name)->velocity().y == 0.0f) return n;
        }
        return -1;
    }
};

// A ground whose top is at y = 0 and a crate that falls onto it from y = 5.
inline const char* kGroundAndCrate = R"({"objects": [
  {"name": "Ground", "tag": "Ground", "pos": [0, -0.5, 0],
   "components": [{"class": "BoxCollider", "size": [40, 1, 0]}, {"class": "Recorder"}]},
  {"name": "Crate", "tag": "Crate", "pos": [0, 5, 0],
   "components": [{"class": "Body"}, {"class": "BoxCollider", "size": [1, 1, 0]},
                  {"class": "Recorder"}]}
]})";

}  // namespace fh::test
