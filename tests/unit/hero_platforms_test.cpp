// Moving and falling platforms with the real physics: the hero rides a
// moving platform, jumps off it, and drops with a falling one that comes
// back later.
#include <cmath>

#include "game/level/hero_move.h"
#include "game/register.h"
#include "physics_fixture.h"

namespace fh::test {
namespace {

// Ground with its top at y = 0 from x = -2 to 2, a gap, and the platform
// under test at (5, 2), 2 units wide with its top at y = 2.2.
std::string sceneWith(const std::string& platform) {
    return R"({"objects": [
      {"name": "Ground", "pos": [0, -0.5, 0], "components": [
        {"class": "Body", "type": "static"}, {"class": "BoxCollider", "size": [4, 1]}]},
      {"name": "Platform", "pos": [5, 2, 0], "components": [
        {"class": "Body", "type": "kinematic"}, {"class": "BoxCollider", "size": [2, 0.4]},
        {"class": "SpriteRenderer", "sprite": "lift"},
        )" +
           platform + R"(]},
      {"name": "Hero", "tag": "Not", "pos": [5, 2.3, 0], "components": [
        {"class": "Body", "fixedRotation": true},
        {"class": "BoxCollider", "size": [0.62, 1.3], "offset": [0, 0.66, 0], "friction": 0},
        {"class": "Animator"}, {"class": "SpriteRenderer"},
        {"class": "PlayerMove", "playerSpeed": 3, "jumpSpeed": 12}]}]})";
}

class HeroPlatforms : public PhysicsTest {
protected:
    HeroPlatforms() { registerGame(registry); }
    Vec3 at(const std::string& name) { return obj(name)->position(); }
};

TEST_F(HeroPlatforms, AMovingPlatformCarriesTheHeroAndRestsAtItsEnds) {
    start(sceneWith(R"({"class": "MovingPlatform", "travel": [4, 0, 0], "speed": 2, "pause": 1})"));
    frames(30);  // the hero lands on the platform, which is on its way
    float offset = at("Hero").x - at("Platform").x;
    frames(30);
    EXPECT_NEAR(at("Platform").x, 5 + 2 * 1.0f, 0.05f);
    EXPECT_NEAR(at("Hero").x - at("Platform").x, offset, 0.02f);
    EXPECT_TRUE(body("Hero")->standing());
    // At the far end (after two seconds) it rests for one, then comes back.
    frames(65);
    EXPECT_NEAR(at("Platform").x, 9, 1e-3f);
    frames(45);
    EXPECT_NEAR(at("Platform").x, 9, 1e-3f);
    frames(70);
    EXPECT_NEAR(at("Platform").x, 7, 0.2f);
    EXPECT_NEAR(at("Hero").x - at("Platform").x, offset, 0.02f);
    EXPECT_NEAR(at("Hero").y, 2.2f, 0.05f);
}

TEST_F(HeroPlatforms, TheHeroCanJumpFromAPlatformThatMovesSideways) {
    start(sceneWith(R"({"class": "MovingPlatform", "travel": [4, 0, 0], "speed": 2, "pause": 0})"));
    frames(40);
    engine->input().setKey(Key::Space, true);
    frames(10);
    engine->input().setKey(Key::Space, false);
    EXPECT_GT(at("Hero").y, 3.5f);
}

TEST_F(HeroPlatforms, AVerticalLiftPushesTheHeroUp) {
    start(
        sceneWith(R"({"class": "MovingPlatform", "travel": [0, 3, 0], "speed": 1.5, "pause": 1})"));
    frames(150);  // up 3 units in 2 seconds, a little past
    EXPECT_NEAR(at("Platform").y, 5, 1e-3f);
    EXPECT_NEAR(at("Hero").y, 5.2f, 0.05f);
    EXPECT_NEAR(at("Hero").x, 5, 0.01f);
}

TEST_F(HeroPlatforms, AFallingPlatformGivesWayUnderTheHeroAndComesBack) {
    start(sceneWith(R"({"class": "FallingPlatform", "delay": 0.5, "drop": 6, "respawn": 2})"));
    frames(20);  // landed; the platform shivers but holds
    EXPECT_NEAR(at("Platform").y, 2, 1e-3f);
    EXPECT_NEAR(at("Hero").y, 2.2f, 0.05f);
    frames(30);  // half a second after the landing it falls, and the hero with it
    frames(20);
    EXPECT_LT(at("Platform").y, 1.5f);
    EXPECT_LT(at("Hero").y, 1.5f);
    frames(60);  // gone: no floor, no picture
    EXPECT_FALSE(obj("Platform")->get<BoxCollider>()->enabled());
    EXPECT_FALSE(obj("Platform")->get<SpriteRenderer>()->enabled());
    frames(120);  // back where it was, whole again
    EXPECT_NEAR(at("Platform").y, 2, 1e-3f);
    EXPECT_NEAR(at("Platform").x, 5, 1e-3f);
    EXPECT_TRUE(obj("Platform")->get<BoxCollider>()->enabled());
}

TEST_F(HeroPlatforms, AFallingPlatformWaitsForTheHero) {
    start(sceneWith(R"({"class": "FallingPlatform", "delay": 0.2})"));
    obj("Hero")->setPosition({0, 0.1f, 0});  // on the ground, not on the platform
    frames(120);
    EXPECT_NEAR(at("Platform").y, 2, 1e-3f);
}

}  // namespace
}  // namespace fh::test
