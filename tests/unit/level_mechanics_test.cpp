// The mechanics of the later levels with the real physics: springs in the
// floor.
#include <algorithm>

#include "game/level/hero_move.h"
#include "game/register.h"
#include "physics_fixture.h"
#include "platform/animation/animator.h"

namespace fh::test {
namespace {

// Ground with its top at y = 0 from x = -10 to 10, a hero standing at x = 0
// and what the test adds (`extra`, objects after a comma).
std::string groundHeroAnd(const std::string& extra, const std::string& heroTag = "Not") {
    return R"({"objects": [
      {"name": "Ground", "pos": [0, -0.5, 0], "components": [
        {"class": "Body", "type": "static"}, {"class": "BoxCollider", "size": [20, 1]}]},
      {"name": "Hero", "tag": ")" +
           heroTag + R"(", "pos": [0, 0, 0], "components": [
        {"class": "Body", "fixedRotation": true},
        {"class": "BoxCollider", "size": [0.62, 1.3], "offset": [0, 0.66, 0], "friction": 0},
        {"class": "Animator"}, {"class": "SpriteRenderer"},
        {"class": "PlayerMove", "playerSpeed": 3, "jumpSpeed": 12}]})" +
           (extra.empty() ? "" : "," + extra) + "]}";
}

const char* kSpringAt2 = R"({"name": "Spring", "pos": [2, 0, 0], "components": [
    {"class": "Animator"},
    {"class": "BoxCollider", "isTrigger": true, "size": [0.9, 0.3], "offset": [0, 0.35, 0]},
    {"class": "JumpPad", "launch": 15}]})";

class LevelMechanics : public PhysicsTest {
protected:
    LevelMechanics() { registerGame(registry); }
    Vec3 at(const std::string& name) { return obj(name)->position(); }
    // Runs `n` frames and gives the highest the object's feet reached.
    float peakOver(const std::string& name, int n) {
        float top = at(name).y;
        for (int i = 0; i < n; ++i) {
            frames(1);
            top = std::max(top, at(name).y);
        }
        return top;
    }
};

TEST_F(LevelMechanics, ASpringThrowsTheHeroWhoRunsOntoItHigherThanAJump) {
    start(groundHeroAnd(kSpringAt2));
    frames(10);
    engine->input().setKey(Key::Right, true);
    float peak = peakOver("Hero", 90);
    // 15 up against gravity 30 rises 3.75; a jump of 12 only 2.4.
    EXPECT_NEAR(peak, 3.75f, 0.2f);
    // The run goes on through the air at the keyboard's 3 units a second.
    EXPECT_GT(at("Hero").x, 4.0f);
    auto& bounces = obj("Spring")->get<Animator>()->triggerHistory();
    EXPECT_EQ(std::count(bounces.begin(), bounces.end(), "Bounce"), 1);
}

TEST_F(LevelMechanics, AHeroLandingBackOnASpringIsThrownAgain) {
    start(groundHeroAnd(R"({"name": "Spring", "pos": [0, 0, 0], "components": [
        {"class": "BoxCollider", "isTrigger": true, "size": [0.9, 0.3], "offset": [0, 0.35, 0]},
        {"class": "JumpPad", "launch": 15}]})"));
    // Standing on it from the start: one throw, then one at every landing.
    EXPECT_NEAR(peakOver("Hero", 55), 3.75f, 0.2f);
    frames(10);
    EXPECT_NEAR(peakOver("Hero", 55), 3.75f, 0.2f);
}

TEST_F(LevelMechanics, ASpringThrowsOnlyTheHero) {
    // An enemy (any other tag) walks over it like over the floor.
    start(groundHeroAnd(kSpringAt2, "Enemy"));
    frames(10);
    engine->input().setKey(Key::Right, true);
    EXPECT_LT(peakOver("Hero", 90), 0.1f);
    EXPECT_TRUE(obj("Spring")->get<Animator>()->triggerHistory().empty());
}

}  // namespace
}  // namespace fh::test
