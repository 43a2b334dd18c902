// Bodies under gravity, code moves and velocities, time scale, fixed steps
// and determinism.
#include <box2d/b2_body.h>

#include <cstring>

#include "physics_fixture.h"

namespace fh::test {
namespace {

using PhysicsMotion = PhysicsTest;

// Goes from fall to landing to rest. Ten frames are a sixth of a second, so a speed below -4 also
// means gravity is stronger than 24.
TEST_F(PhysicsMotion, CrateFallsLandsAndThenReadsExactlyZeroVerticalSpeed) {
    start(kGroundAndCrate);
    float before = y("Crate");
    frames(10);
    EXPECT_LT(y("Crate"), before);
    EXPECT_LT(body("Crate")->velocity().y, -4.0f);
    int landed = framesUntilResting("Crate");
    ASSERT_GT(landed, 0);
    // Box2D keeps a skin of about 1.5 cm between resting shapes.
    EXPECT_NEAR(y("Crate"), 0.5f, 0.02f);
    // Resting, before and after Box2D lets the body sleep (0.5 s).
    for (int n = 0; n < 90; ++n) {
        frames(1);
        ASSERT_EQ(body("Crate")->velocity().y, 0.0f) << "frame " << n;
    }
    // Pushed along the ground it never sleeps, and still reads 0.
    for (int n = 0; n < 60; ++n) {
        // Hands back the current vertical speed so that the write changes the sideways speed
        // alone.
        body("Crate")->setVelocity({3, body("Crate")->velocity().y});
        frames(1);
        ASSERT_EQ(body("Crate")->velocity().y, 0.0f) << "sliding frame " << n;
    }
    // One second at speed 3 covers at most 3 units; the bound of 2.5 leaves room for friction.
    EXPECT_GT(obj("Crate")->position().x, 2.5f);
}

TEST_F(PhysicsMotion, WithoutTheRestingRuleTheSolverLeavesATinyVerticalSpeed) {
    // The fixture has already attached a system with default settings. This one has to replace it
    // before start(), so that the scene is built under the raw settings.
    PhysicsSettings raw;
    raw.restingSpeed = 0;
    // Box2D zeroes the velocity of a body it puts to sleep, which would hide the speed measured
    // here.
    raw.allowSleep = false;
    attach(raw);
    start(kGroundAndCrate);
    frames(60);
    float largest = 0;
    for (int n = 0; n < 60; ++n) {
        body("Crate")->setVelocity({3, body("Crate")->velocity().y});
        frames(1);
        largest = std::max(largest, std::fabs(body("Crate")->velocity().y));
    }
    // The lower bound shows that the solver alone does not give exact zeros; the upper one, that
    // only residue is left and no part of the fall was measured.
    EXPECT_GT(largest, 0.0f);
    EXPECT_LT(largest, 1e-5f);
}

TEST_F(PhysicsMotion, FreeFallIsNeverSnappedToZero) {
    start(R"({"objects": [{"name": "Crate", "pos": [0, 5, 0],
      "components": [{"class": "Body"}, {"class": "BoxCollider"}]}]})");
    // Thrown up at a speed that never lands exactly on 0 at the apex.
    body("Crate")->setVelocity({0, 10.0001f});
    // Sixty frames take in the rise, the apex and the way down. With nothing to touch, even the
    // slow frames near the apex must keep their speed.
    for (int n = 0; n < 60; ++n) {
        frames(1);
        ASSERT_NE(body("Crate")->velocity().y, 0.0f) << "frame " << n;
    }
}

TEST_F(PhysicsMotion, MovingAnObjectByCodeMovesItsBody) {
    start(kGroundAndCrate);
    ASSERT_GT(framesUntilResting("Crate"), 0);
    frames(60);
    // Asleep by now: a code move must still wake it.
    ASSERT_FALSE(static_cast<b2Body*>(body("Crate")->backend)->IsAwake());
    obj("Crate")->setPosition({6, 3, 0});
    frames(1);
    EXPECT_FLOAT_EQ(obj("Crate")->position().x, 6);
    // Below 3 shows that gravity acted in this very frame, so the body woke; above 2.9 shows that
    // it fell from the new place by a single step.
    EXPECT_LT(y("Crate"), 3.0f);
    EXPECT_GT(y("Crate"), 2.9f);
    ASSERT_GT(framesUntilResting("Crate"), 0);
    EXPECT_NEAR(y("Crate"), 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(obj("Crate")->position().x, 6);
}

TEST_F(PhysicsMotion, ASleepingCrateFallsWhenItsSupportGoesAway) {
    struct Case {
        const char* what;
        void (*change)(SceneObject& ground);
    };
    const Case cases[] = {
        {"hidden", [](SceneObject& g) { g.hide(); }},
        {"moved away",
         [](SceneObject& g) {
             // The ground is 40 wide, so it now spans x = 80 to 120, well clear of the crate at 0.
             g.setPosition({100, -0.5f, 0});
         }},
        {"made a trigger", [](SceneObject& g) { g.get<BoxCollider>()->setTrigger(true); }},
    };
    for (const Case& c : cases) {
        // Each case rebuilds the scene, so the crate drops afresh and sleeps on an unchanged
        // ground.
        start(kGroundAndCrate);
        frames(120);
        ASSERT_FALSE(static_cast<b2Body*>(body("Crate")->backend)->IsAwake()) << c.what;
        c.change(*obj("Ground"));
        frames(30);
        // A crate that slept on would still read about 0.5.
        EXPECT_LT(y("Crate"), -1.0f) << c.what;
    }
}

// What a body moved by code overlaps wakes, and stays awake while the body
// keeps moving, even where Box2D alone would not wake it (a trigger) and
// however many moved bodies overlap it, or however many bodies may wake;
// what nothing overlaps sleeps on.
TEST_F(PhysicsMotion, BodiesMovedByCodeWakeWhatTheyOverlap) {
    auto scene = [](int triggers, int sleepers) {
        std::string s = R"({"objects": [
          {"name": "Ground", "pos": [0, -0.5, 0], "components": [{"class": "BoxCollider", "size": [300, 1, 0]}]},
          {"name": "Near", "pos": [0, 0.5, 0], "components": [{"class": "Body"}, {"class": "BoxCollider"}]},
          {"name": "Far", "pos": [10, 0.5, 0], "components": [{"class": "Body"}, {"class": "BoxCollider"}]},
          {"name": "Solid", "pos": [-10, 5, 0],
           "components": [{"class": "Body", "type": "kinematic"}, {"class": "BoxCollider"}]})";
        for (int i = 0; i < triggers; ++i)
            s += R"(, {"name": "T)" + std::to_string(i) + R"(", "pos": [-10, 5, 0],
              "components": [{"class": "Body", "type": "kinematic"},
                             {"class": "BoxCollider", "isTrigger": true}]})";
        for (int i = 0; i < sleepers; ++i)
            s += R"(, {"name": "S)" + std::to_string(i) + R"(", "pos": [)" +
                 std::to_string(12 + 2 * i) +
                 R"(, 0.5, 0], "components": [{"class": "Body"}, {"class": "BoxCollider"}]})";
        return s + "]}";
    };
    auto awake = [this](const char* name) {
        return static_cast<b2Body*>(body(name)->backend)->IsAwake();
    };
    struct Case {
        const char* what;
        int triggers;
        bool moveSolid;
        int sleepers;  // far away, asleep: bodies that may wake
    };
    const Case cases[] = {
        {"a solid body moved onto it", 0, true, 0},
        {"a trigger moved onto it", 1, false, 0},
        {"a crowd of triggers moved onto it", 40, false, 0},
        {"a trigger moved onto it among many that may wake", 1, false, 70},
    };
    for (const Case& c : cases) {
        start(scene(c.triggers, c.sleepers));
        frames(120);
        ASSERT_FALSE(awake("Near")) << c.what;
        ASSERT_FALSE(awake("Far")) << c.what;
        // Moved onto Near in every frame, a little apart each time, for
        // longer than a body needs to fall asleep.
        for (int n = 0; n < 60; ++n) {
            float x = 0.01f * static_cast<float>(n % 2);
            if (c.moveSolid) obj("Solid")->setPosition({x, 1.4f, 0});
            for (int i = 0; i < c.triggers; ++i)
                obj("T" + std::to_string(i))->setPosition({x, 0.5f, 0});
            frames(1);
            ASSERT_TRUE(awake("Near")) << c.what << ", frame " << n;
        }
        EXPECT_FALSE(awake("Far")) << c.what;
        for (int i = 0; i < c.sleepers; ++i)
            EXPECT_FALSE(awake(("S" + std::to_string(i)).c_str())) << c.what << ", S" << i;
    }
}

TEST_F(PhysicsMotion, VelocityWrittenByCodeDrivesTheBody) {
    start(R"({"objects": [{"name": "Mover", "pos": [0, 0, 0],
      "components": [{"class": "Body", "type": "kinematic"}, {"class": "BoxCollider"}]}]})");
    body("Mover")->setVelocity({6, 0});
    frames(30);
    // Gravity does not act on a kinematic body: 30 frames are half a second, and 6 * 0.5 = 3.
    EXPECT_NEAR(obj("Mover")->position().x, 3.0f, 1e-4f);
    EXPECT_EQ(body("Mover")->velocity().x, 6.0f);
    // The steps use up the mark left by setVelocity(), yet the speed itself stays.
    EXPECT_FALSE(body("Mover")->velocityWritten());
}

// A kinematic ball standing on the ground (its top at 1): with footing
// a crate dropped on it rests there; without, the crate passes down
// through it to the ground. A crate pushed at it from the side is stopped
// either way, and a ball without footing moved into a crate from above
// never presses the crate into the ground.
std::string crateAndBall(bool footing, Vec3 crate) {
    return R"({"objects": [
      {"name": "Ground", "pos": [0, -0.5, 0], "components": [{"class": "BoxCollider", "size": [40, 1, 0]}]},
      {"name": "Ball", "pos": [0, 0.5, 0], "components": [{"class": "Body", "type": "kinematic", "footing": )" +
           std::string(footing ? "true" : "false") +
           R"(}, {"class": "CircleCollider", "radius": 0.5}]},
      {"name": "Crate", "pos": [)" +
           std::to_string(crate.x) + ", " + std::to_string(crate.y) +
           R"(, 0], "components": [{"class": "Body", "fixedRotation": true},
        {"class": "BoxCollider", "size": [0.6, 1.2, 0], "friction": 0}]}]})";
}

TEST_F(PhysicsMotion, ABodyWithoutFootingPushesOthersOnlySideways) {
    struct Drop {
        bool footing;
        float restsAt;  // the crate's centre after the fall
    };
    for (Drop d : {Drop{true, 1.6f}, Drop{false, 0.6f}}) {
        start(crateAndBall(d.footing, {0, 3, 0}));
        frames(90);
        EXPECT_NEAR(y("Crate"), d.restsAt, 0.03f) << "footing " << d.footing;
        EXPECT_EQ(body("Crate")->standing(), true) << "footing " << d.footing;
    }
    for (bool footing : {true, false}) {
        start(crateAndBall(footing, {-3, 0.6f, 0}));
        for (int n = 0; n < 90; ++n) {
            body("Crate")->setVelocity({3, body("Crate")->velocity().y});
            frames(1);
        }
        EXPECT_NEAR(obj("Crate")->position().x, -0.8f, 0.03f) << "footing " << footing;
    }
    // The ball moved into the upper part of a crate standing on the ground
    // (as a chaser that rose into a jumping hero who then came down).
    start(crateAndBall(false, {3, 0.6f, 0}));
    frames(30);
    for (int n = 0; n < 30; ++n) {
        obj("Ball")->setPosition({3, 1.0f, 0});
        frames(1);
        ASSERT_GT(y("Crate"), 0.58f) << "frame " << n;
    }
}

TEST_F(PhysicsMotion, RotationIsWrittenBackUnlessFixed) {
    // A crate landing on a corner tips over; a fixed one never turns.
    const char* scene = R"({"objects": [
      {"name": "Ground", "pos": [0, -0.5, 0], "components": [{"class": "BoxCollider", "size": [40, 1, 0]}]},
      {"name": "Free", "pos": [0, 3, 0], "rot": [0, 0, 30],
       "components": [{"class": "Body"}, {"class": "BoxCollider"}]},
      {"name": "Fixed", "pos": [5, 3, 0], "rot": [0, 0, 30],
       "components": [{"class": "Body", "fixedRotation": true}, {"class": "BoxCollider"}]}]})";
    start(scene);
    frames(180);
    float turned = obj("Free")->localRotation().z;
    // A square box comes to rest flat, at a multiple of 90 degrees. The nearest to 30 is 0, a turn
    // of 30, so 20 is a loose bound.
    EXPECT_GT(std::fabs(turned - 30.0f), 20.0f);
    // Compared exactly: even rounding from a conversion to radians and back would count as a turn.
    EXPECT_EQ(obj("Fixed")->localRotation().z, 30.0f);
}

TEST_F(PhysicsMotion, TimeScaleSetsHowManyFixedStepsRun) {
    struct Case {
        float timeScale;
        int frames;
        uint64_t steps;
    };
    // Steps are frames times scale: 4 frames at 0.5 give 2, 3 frames at 2 give 6. Each count
    // stands for its own case, so stepCount() must begin at 0 again after start().
    for (Case c : {Case{1, 3, 3}, Case{0.5f, 4, 2}, Case{2, 3, 6}, Case{0, 5, 0}}) {
        start(kGroundAndCrate);
        engine->setTimeScale(c.timeScale);
        frames(c.frames);
        EXPECT_EQ(physics->stepCount(), c.steps) << "time scale " << c.timeScale;
    }
}

TEST_F(PhysicsMotion, ALongFrameRunsAtMostTheMaximumAndCarriesTheRest) {
    start(kGroundAndCrate);
    engine->frame(0.1);  // six steps of time
    // Five steps is the most one frame runs, so the sixth is carried over. The next frame runs it
    // with its own, 5 + 2 = 7, and the last adds one: 8 in all, none lost.
    EXPECT_EQ(physics->stepCount(), 5u);
    engine->frame(1.0 / 60.0);
    EXPECT_EQ(physics->stepCount(), 7u);
    engine->frame(1.0 / 60.0);
    EXPECT_EQ(physics->stepCount(), 8u);
}

// Where every body is after a run: positions and turns, bit for bit.
std::vector<float> snapshot(Scene& scene) {
    std::vector<float> out;
    // Values follow the order of the scene's objects, five floats to a body, so only snapshots of
    // the same scene can be compared.
    for (SceneObject* o : scene.objects())
        if (o->get<Body>()) {
            Vec3 p = o->position();
            out.insert(out.end(), {p.x, p.y, o->localRotation().z, o->get<Body>()->velocity().x,
                                   o->get<Body>()->velocity().y});
        }
    return out;
}

std::string tumblingPile() {
    // The objects array is left open here; each body is appended with a leading comma, and the
    // return closes the array.
    std::string s = R"({"objects": [{"name": "Ground", "pos": [0, -0.5, 0],
      "components": [{"class": "BoxCollider", "size": [40, 1, 0]}]})";
    for (int i = 0; i < 24; ++i) {
        std::string shape =
            i % 3 == 0 ? R"({"class": "CircleCollider", "radius": 0.4})"
            : i % 3 == 1
                ? R"({"class": "BoxCollider", "size": [0.8, 0.6, 0]})"
                : R"({"class": "PolygonCollider", "points": [-0.4, -0.3, 0.4, -0.3, 0, 0.5]})";
        // Six columns 0.7 apart, each body 0.9 higher and 13 degrees further turned than the last.
        // Body 7 is a box at x = -1.3, y = 7.3, turned by 91.
        s += R"(, {"name": "B)" + std::to_string(i) + R"(", "pos": [)" +
             std::to_string((i % 6) * 0.7 - 2) + ", " + std::to_string(1 + i * 0.9) +
             R"(, 0], "rot": [0, 0, )" + std::to_string(i * 13) +
             R"(], "components": [{"class": "Body"}, )" + shape + "]}";
    }
    return s + "]}";
}

TEST_F(PhysicsMotion, PausingChangesNothingAndTwoRunsAreBitIdentical) {
    start(tumblingPile());
    frames(240);
    std::vector<float> straight = snapshot(*engine->scene());

    // Same scene again, with a pause in the middle.
    start(tumblingPile());
    frames(100);
    std::vector<float> atPause = snapshot(*engine->scene());
    engine->setTimeScale(0);
    frames(30);
    EXPECT_EQ(snapshot(*engine->scene()), atPause);
    engine->setTimeScale(1);
    // 100 + 140 makes the same 240 stepped frames as the straight run; the 30 paused ones must add
    // nothing.
    frames(140);
    std::vector<float> paused = snapshot(*engine->scene());

    // Must stop the test on a mismatch, as memcmp would read past the end of a shorter snapshot.
    ASSERT_EQ(straight.size(), paused.size());
    // Bytes are compared because == would take 0.0 and -0.0 for equal.
    EXPECT_EQ(std::memcmp(straight.data(), paused.data(), straight.size() * sizeof(float)), 0);
    // Shows that the pile was still moving after the pause point; a pile that never changed would
    // pass the other checks too.
    EXPECT_NE(straight, atPause);
}

}  // namespace
}  // namespace fh::test
