// The mechanics of the later levels with the real physics: springs in the
// floor, spikes that rise and sink in a beat, stones that fade away, packs
// of guards, conveyor belts, lightning, the arena's reserves.
#include <algorithm>

#include "game/level/enemy_ai.h"
#include "game/level/hero_move.h"
#include "game/level/reserve.h"
#include "game/register.h"
#include "physics_fixture.h"
#include "platform/animation/animator.h"
#include "platform/render/drawables.h"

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
    EXPECT_EQ(obj("Spring")->get<Animator>()->triggerCount("Bounce"), 1);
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

// Timed spikes under the hero's feet at x = 0: up for 0.5 of every 2
// seconds, the tips peeking 0.5 seconds before they rise. The Recorder
// notes each time the spikes' trigger touches the hero.
std::string timedSpikes(float phase) {
    return R"({"name": "Spikes", "pos": [0, 0.3, 0], "components": [
        {"class": "BoxCollider", "isTrigger": true, "size": [0.8, 0.4], "offset": [0, -0.08, 0]},
        {"class": "Recorder"},
        {"class": "TimedSpikes", "period": 2, "up": 0.5, "warn": 0.5, "depth": 0.6,
         "peek": 0.15, "slide": 0.1, "phase": )" +
           std::to_string(phase) + R"(, "points": "Spikes/Points"}],
      "children": [{"name": "Points", "components": [{"class": "SpriteRenderer"}]}]})";
}

TEST_F(LevelMechanics, TimedSpikesRiseAndSinkInTheirBeatAndHurtOnlyWhileUp) {
    start(groundHeroAnd(timedSpikes(0)));
    ASSERT_TRUE(errors.empty()) << errors[0];
    SceneObject* spikes = obj("Spikes");
    SceneObject* points = spikes->children().at(0);
    auto* trigger = spikes->get<BoxCollider>();
    auto& touches = spikes->get<Recorder>()->entries;
    struct Moment {
        int frame;      // frames since the start, 60 a second
        bool armed;     // the trigger is on
        float pointsY;  // the picture's height, local to the spikes
    };
    // Up (0 to 0.5 s), sunk (0.6 to 1.5 s), peeking (1.5 to 2), up again.
    const Moment moments[] = {{15, true, 0},
                              {60, false, -0.6f},
                              {100, false, -0.45f},
                              {125, true, 0},
                              {180, false, -0.6f}};
    int at = 0;
    for (const Moment& m : moments) {
        frames(m.frame - at);
        at = m.frame;
        EXPECT_EQ(trigger->enabled(), m.armed) << m.frame;
        EXPECT_NEAR(points->localPosition().y, m.pointsY, 1e-3) << m.frame;
    }
    // The hero standing on them was touched once at each rise, never while
    // they were down.
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].tag, "Not");
    EXPECT_NEAR(touches[1].frame - touches[0].frame, 120, 2);
}

TEST_F(LevelMechanics, APhaseShiftsTheSpikesBeat) {
    // 1 second into the cycle at the start: down, rising one second later.
    start(groundHeroAnd(timedSpikes(1)));
    auto* trigger = obj("Spikes")->get<BoxCollider>();
    frames(30);
    EXPECT_FALSE(trigger->enabled());
    frames(35);
    EXPECT_TRUE(trigger->enabled());
}

TEST_F(LevelMechanics, AFadingStoneHoldsTheHeroWhileItIsThereAndDropsHimWhenItGoes) {
    // A stone 2 units up at x = 5: there for 1 of every 2 seconds, fading
    // over its last 0.5; the hero is put on it.
    start(groundHeroAnd(R"({"name": "Stone", "pos": [5, 2, 0], "components": [
        {"class": "Body", "type": "kinematic"}, {"class": "BoxCollider", "size": [2, 0.4]},
        {"class": "SpriteRenderer"},
        {"class": "FadingStone", "period": 2, "on": 1, "fade": 0.5, "faint": 0.4, "ghost": 0.1}]})"));
    obj("Hero")->setPosition({5, 2.2f, 0});
    auto* sprite = obj("Stone")->get<SpriteRenderer>();
    auto* box = obj("Stone")->get<BoxCollider>();
    frames(20);  // 0.33 s: there, full
    EXPECT_NEAR(at("Hero").y, 2.2f, 0.05f);
    EXPECT_FLOAT_EQ(sprite->color.a, 1);
    frames(25);  // 0.75 s: halfway through its fade
    EXPECT_NEAR(sprite->color.a, 0.7f, 0.03f);
    EXPECT_NEAR(at("Hero").y, 2.2f, 0.05f);
    frames(30);  // 1.25 s: gone, a ghost; the hero has dropped to the ground
    EXPECT_FALSE(box->enabled());
    EXPECT_FLOAT_EQ(sprite->color.a, 0.1f);
    EXPECT_LT(at("Hero").y, 1.5f);
    frames(50);  // 2.08 s: back, solid
    EXPECT_TRUE(box->enabled());
    EXPECT_FLOAT_EQ(sprite->color.a, 1);
}

TEST_F(LevelMechanics, APackIsAlertedAsAWholeWhenOneOfItsGuardsIs) {
    // The hero at x = 0; a pack of guards at 1.5 and 5, and a lone guard at 5
    // too. Each sees only 2 units; the pack's alarm reaches 8.
    auto guard = [](const std::string& name, float x) {
        return R"({"name": ")" + name + R"(", "pos": [)" + std::to_string(x) +
               R"(, 0, 0], "components": [{"class": "Body", "type": "kinematic"},
                 {"class": "AI", "Mharb": "Hero", "ChasR": 2, "AttackR": 1, "Speed": 1}]})";
    };
    start(groundHeroAnd(R"({"name": "Pack", "components": [{"class": "GuardPack", "alarm": 8}],
        "children": [)" +
                        guard("Near", 1.5f) + "," + guard("Far", 5) + "]}," + guard("Lone", 5.2f)));
    ASSERT_TRUE(errors.empty()) << errors[0];
    const FieldInfo* alerted = registry.find("AI")->field("isP");
    auto isAlerted = [&](const std::string& name) {
        return alerted->ref<bool>(*obj(name)->get<EnemyAI>());
    };
    frames(3);
    EXPECT_TRUE(isAlerted("Near"));
    EXPECT_TRUE(isAlerted("Far"));
    EXPECT_FALSE(isAlerted("Lone"));
    // The far guard of the pack comes for the hero; the lone one waits.
    frames(60);
    EXPECT_LT(at("Far").x, 4.5f);
    EXPECT_FLOAT_EQ(at("Lone").x, 5.2f);
}

TEST_F(LevelMechanics, BeltsCarryTheHeroStandingOnThemOnceEvenAtTheirSeam) {
    // Two belts end to end in the floor from x = -1 to 3, carrying 1 unit a
    // second to the right; the hero stands still at x = 0.
    auto belt = [](const std::string& name, float x) {
        return R"({"name": ")" + name + R"(", "pos": [)" + std::to_string(x) +
               R"(, -0.2, 0], "components": [{"class": "Body", "type": "static"},
                 {"class": "BoxCollider", "size": [2, 0.4]}, {"class": "Conveyor", "speed": 1}]})";
    };
    start(groundHeroAnd(belt("Belt1", 0) + "," + belt("Belt2", 2)));
    ASSERT_TRUE(errors.empty()) << errors[0];
    frames(60);
    EXPECT_NEAR(at("Hero").x, 1, 0.05f);
    frames(60);  // over the seam at x = 1: still 1 unit a second
    EXPECT_NEAR(at("Hero").x, 2, 0.05f);
    frames(120);  // off the end of the last belt: the floor holds still
    EXPECT_NEAR(at("Hero").x, 3, 0.05f);
    // Running against a belt: the hero's 3 units a second less its 1.
    engine->input().setKey(Key::Left, true);
    frames(60);
    EXPECT_NEAR(at("Hero").x, 1, 0.1f);
}

TEST_F(LevelMechanics, LightningGlowsOnItsMarkThenStrikesTheHeroStandingThere) {
    // Strikes for 0.5 of every 2 seconds, the mark glowing 0.5 before; the
    // hero stands on the spot. The Recorder notes each touch of the bolt.
    start(groundHeroAnd(R"({"name": "Spot", "components": [
        {"class": "Lightning", "period": 2, "strike": 0.5, "warn": 0.5,
         "mark": "Spot/Mark", "bolt": "Spot/Bolt"}],
      "children": [{"name": "Mark"}, {"name": "Bolt", "components": [
        {"class": "BoxCollider", "isTrigger": true, "size": [0.7, 3], "offset": [0, 1.5, 0]},
        {"class": "Recorder"}]}]})"));
    ASSERT_TRUE(errors.empty()) << errors[0];
    SceneObject* mark = obj("Spot")->children().at(0);
    SceneObject* bolt = obj("Spot")->children().at(1);
    struct Moment {
        int frame;
        bool marked, striking;
    };
    // Striking (0 to 0.5 s), quiet, the mark glowing (1.5 to 2), again.
    const Moment moments[] = {{15, false, true},
                              {60, false, false},
                              {100, true, false},
                              {125, false, true},
                              {160, false, false}};
    int at = 0;
    for (const Moment& m : moments) {
        frames(m.frame - at);
        at = m.frame;
        EXPECT_EQ(mark->shownSelf(), m.marked) << m.frame;
        EXPECT_EQ(bolt->shownSelf(), m.striking) << m.frame;
    }
    // The hero was struck once by each strike.
    auto& touches = bolt->get<Recorder>()->entries;
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].tag, "Not");
}

}  // namespace
}  // namespace fh::test

namespace fh::test {
namespace {

// A reserve of four hidden objects let out through two doors: one a second
// (the first after half a second), two at most in play, each back in the
// reserve after 2.5 seconds unless it was removed.
const char* kReserve = R"({"objects": [
  {"name": "DoorA", "pos": [-5, 1, 0]}, {"name": "DoorB", "pos": [5, 2, 0]},
  {"name": "Pool", "components": [{"class": "Reserve", "every": 1, "first": 0.5, "most": 2,
     "lasts": 2.5, "doorA": "DoorA", "doorB": "DoorB"}],
   "children": [{"name": "C0", "shown": false}, {"name": "C1", "shown": false},
                {"name": "C2", "shown": false}, {"name": "C3", "shown": false}]}]})";

TEST_F(LevelMechanics, AReserveLetsItsObjectsOutInTurnAFewAtATime) {
    start(kReserve);
    ASSERT_TRUE(errors.empty()) << errors[0];
    auto shown = [&](const char* n) { return obj(n)->shownSelf(); };
    frames(40);  // 0.67 s: the first through door A
    EXPECT_TRUE(shown("C0"));
    EXPECT_FALSE(shown("C1"));
    EXPECT_FLOAT_EQ(at("C0").x, -5);
    EXPECT_FLOAT_EQ(at("C0").y, 1);
    frames(60);  // 1.67 s: the second through door B
    EXPECT_TRUE(shown("C1"));
    EXPECT_FLOAT_EQ(at("C1").x, 5);
    frames(60);  // 2.67 s: two in play, no third
    EXPECT_FALSE(shown("C2"));
    frames(30);  // 3.17 s: the first went back after 2.5 s, the third came out
    EXPECT_FALSE(shown("C0"));
    EXPECT_TRUE(shown("C2"));
    EXPECT_FLOAT_EQ(at("C2").x, -5);
    EXPECT_EQ(obj("Pool")->get<Reserve>()->released, 3);

    // A pause stops the reserve: nothing goes back, nothing comes out.
    engine->setTimeScale(0);
    frames(300);
    EXPECT_TRUE(shown("C1"));
    EXPECT_FALSE(shown("C3"));
    engine->setTimeScale(1);
}

TEST_F(LevelMechanics, AReserveWithoutDoorsShowsItsObjectsWhereTheyStand) {
    start(R"({"objects": [{"name": "Pool", "components": [{"class": "Reserve", "first": 0,
        "most": 1}], "children": [{"name": "C0", "shown": false, "pos": [3, 4, 0]}]}]})");
    ASSERT_TRUE(errors.empty()) << errors[0];
    frames(2);
    EXPECT_TRUE(obj("C0")->shownSelf());
    EXPECT_FLOAT_EQ(at("C0").x, 3);
    EXPECT_FLOAT_EQ(at("C0").y, 4);
}

}  // namespace
}  // namespace fh::test
