// The hero's velocities (the scenario runner cannot read a body's velocity)
// and the exact bound of Stoppp.
#include <cmath>

#include "engine_fixture.h"
#include "game/level/hero_move.h"
#include "game/register.h"
#include "platform/physics/body.h"

namespace fh::test {
namespace {

class heroMove : public EngineTest {
protected:
    heroMove() {
        registerGame(registry);
        addScene("S", R"({"objects": [
          {"name": "Hero", "tag": "Not", "components": [
            {"class": "Body", "gravityScale": 0, "fixedRotation": true},
            {"class": "Animator"}, {"class": "SpriteRenderer"},
            {"class": "PlayerMove", "playerSpeed": 3, "jumpSpeed": 12}]}]})");
        load("S");
    }
    SceneObject& hero() { return *engine->scene()->findObject("Hero"); }
    PlayerMove& move() { return *hero().get<PlayerMove>(); }
    Body& body() { return *hero().get<Body>(); }
    void key(Key k, bool down) { engine->input().setKey(k, down); }
    // What the physics step reports for a hero at rest on the ground; this
    // fixture has no physics system.
    void land() {
        body().setVelocity({0, 0});
        body().readBackStanding(true);
    }
    bool latched() {
        const FieldInfo* latch = move().classInfo().field("MinJump");
        return latch->ref<bool>(move());
    }
};

TEST_F(heroMove, HorizontalSpeedByKeyboardAndTouch) {
    struct Case {
        const char* what;
        bool left, right;            // keys
        bool touchLeft, touchRight;  // touch buttons held
        float vx;
    };
    const Case cases[] = {
        {"no drive", false, false, false, false, 0},
        {"key right: speed x axis", false, true, false, false, 3},
        {"key left", true, false, false, false, -3},
        {"touch right: speed x speed", false, false, false, true, 9},
        {"touch both: left wins", false, false, true, true, -9},
        {"key right, touch left: touch wins", false, true, true, false, -9},
    };
    for (const Case& c : cases) {
        key(Key::Left, c.left);
        key(Key::Right, c.right);
        move().MobileStop();
        if (c.touchLeft) move().MobileLift();
        if (c.touchRight) move().MobileRight();
        frames(1);
        EXPECT_EQ(body().velocity().x, c.vx) << c.what;
    }
}

TEST_F(heroMove, JumpZeroesTheRunUntilADriveRestoresIt) {
    key(Key::Right, true);
    frames(1);
    key(Key::Space, true);
    frames(1);
    // Keyboard only: the jump step of the same tick wins over step 1.
    EXPECT_EQ(body().velocity().x, 0);
    EXPECT_EQ(body().velocity().y, 12);
    frames(1);
    EXPECT_EQ(body().velocity().x, 3);

    // With a touch drive the touch step restores it in the tick of the jump.
    key(Key::Right, false);
    key(Key::Space, false);
    land();
    frames(1);  // landed: the latch is released
    move().MobileRight();
    key(Key::Space, true);
    frames(1);
    EXPECT_EQ(body().velocity().x, 9);
    EXPECT_EQ(body().velocity().y, 12);
}

TEST_F(heroMove, LatchReleasesOnlyStandingAtZeroVerticalSpeed) {
    key(Key::Space, true);
    frames(1);
    body().setVelocity({0, -0.5f});  // falling: still latched, no new jump
    frames(1);
    EXPECT_EQ(body().velocity().y, -0.5f);
    land();     // landed with the key still held
    frames(1);  // releases the latch
    frames(1);  // and jumps again
    EXPECT_EQ(body().velocity().y, 12);

    // The top of a jump (or a roof pressed from below) reads 0 too, but
    // nothing is underfoot: neither jump step re-arms there.
    body().readBackStanding(false);
    body().setVelocity({0, 0});
    frames(3);
    EXPECT_EQ(body().velocity().y, 0);
    EXPECT_TRUE(latched());
    key(Key::Space, false);
    move().MobileJump();
    EXPECT_EQ(body().velocity().y, 0);
    EXPECT_TRUE(latched());
    // Standing on something with the vertical speed still moving: latched.
    body().readBackStanding(true);
    body().setVelocity({0, 0.25f});
    frames(1);
    EXPECT_TRUE(latched());

    // A touch jump with no jump speed, on the ground, releases its own latch
    // at once.
    move().jumpSpeed = 0;
    land();
    frames(1);
    move().MobileJump();
    EXPECT_FALSE(latched());
}

TEST_F(heroMove, StopppBoundIsTheDoubleValueAndWritesTheNearestFloat) {
    const float limit = static_cast<float>(46.499);
    struct Case {
        float x;
        bool placed;
    };
    // The float nearest 46.499 lies above it, so a hero placed there is
    // placed again; the float below it is left alone.
    const Case cases[] = {
        {50, true}, {limit, true}, {std::nextafter(limit, 0.0f), false}, {46.4f, false}};
    for (const Case& c : cases) {
        hero().setPosition({c.x, 2, 1});
        move().Stoppp();
        Vec3 p = hero().position();
        EXPECT_EQ(p.x, c.placed ? limit : c.x) << c.x;
        EXPECT_EQ(p.y, 2) << c.x;
        EXPECT_EQ(p.z, c.placed ? 0 : 1) << c.x;
    }
}

}  // namespace
}  // namespace fh::test
