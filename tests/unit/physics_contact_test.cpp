// Contacts: delivered after the step, once, to both objects, with the other
// side's tag; triggers, hidden and unsimulated objects, colliders on child
// objects.
#include <algorithm>

#include "physics_fixture.h"

namespace fh::test {
namespace {

using PhysicsContacts = PhysicsTest;

// The crate falls through a coin (a static trigger) onto the ground.
const char* kCoinInTheWay = R"({"objects": [
  {"name": "Ground", "tag": "Ground", "pos": [0, -0.5, 0],
   "components": [{"class": "BoxCollider", "size": [40, 1, 0]}, {"class": "Recorder"}]},
  {"name": "Coin", "tag": "Coin", "pos": [0, 2.5, 0],
   "components": [{"class": "CircleCollider", "radius": 0.3, "isTrigger": true}, {"class": "Recorder"}]},
  {"name": "Crate", "tag": "Crate", "pos": [0, 5, 0],
   "components": [{"class": "Body"}, {"class": "BoxCollider", "size": [1, 1, 0]},
                  {"class": "Recorder"}, {"class": "Probe"}]}
]})";

std::vector<std::string> kinds(const Recorder& r) {
    std::vector<std::string> out;
    for (const auto& e : r.entries) out.push_back(e.kind + " " + e.tag);
    return out;
}

TEST_F(PhysicsContacts, TriggerAndCollisionReachBothSidesOnceWithTheOtherTag) {
    start(kCoinInTheWay);
    frames(240);  // long after landing: still touching the ground, no repeats
    EXPECT_EQ(kinds(*recorder("Crate")),
              (std::vector<std::string>{"trigger Coin", "collide Ground"}));
    EXPECT_EQ(kinds(*recorder("Coin")), (std::vector<std::string>{"trigger Crate"}));
    EXPECT_EQ(kinds(*recorder("Ground")), (std::vector<std::string>{"collide Crate"}));
    // Every component of the object hears it, not only the first.
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "trigger Crate Coin"), 1);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "collide Crate Ground"), 1);
}

TEST_F(PhysicsContacts, DeliveryComesAfterTheStepAndBeforeTheTicksOfTheFrame) {
    start(kCoinInTheWay);
    for (int n = 0; n < 120 && recorder("Ground")->entries.empty(); ++n) {
        journal().clear();
        frames(1);
    }
    ASSERT_EQ(recorder("Ground")->entries.size(), 1u);
    const auto& landing = recorder("Crate")->entries.back();
    // The objects were already where this step left them.
    EXPECT_EQ(landing.position.y, y("Crate"));
    EXPECT_EQ(landing.frame, engine->frameCount());
    EXPECT_EQ(journal(), (std::vector<std::string>{"collide Crate Ground", "tick Crate"}));
}

TEST_F(PhysicsContacts, HiddenObjectsTakePartInNoContacts) {
    start(kCoinInTheWay);
    obj("Coin")->hide();
    frames(120);
    EXPECT_EQ(kinds(*recorder("Crate")), (std::vector<std::string>{"collide Ground"}));
    EXPECT_TRUE(recorder("Coin")->entries.empty());
    // Shown again where the crate rests: a new contact.
    obj("Coin")->setPosition({0, 0.5f, 0});
    obj("Coin")->show();
    frames(2);
    EXPECT_EQ(kinds(*recorder("Coin")), (std::vector<std::string>{"trigger Crate"}));
    // A hidden crate is out of the world: it neither falls nor touches.
    obj("Crate")->hide();
    obj("Crate")->setPosition({0, 5, 0});
    frames(60);
    EXPECT_EQ(y("Crate"), 5.0f);
    obj("Crate")->show();
    frames(120);
    EXPECT_EQ(kinds(*recorder("Coin")),
              (std::vector<std::string>{"trigger Crate", "trigger Crate"}));
}

TEST_F(PhysicsContacts, SwitchedOffCollidersTouchNothing) {
    start(kCoinInTheWay);
    obj("Coin")->get<CircleCollider>()->setEnabled(false);
    frames(120);
    EXPECT_TRUE(recorder("Coin")->entries.empty());
    obj("Coin")->get<CircleCollider>()->setEnabled(true);
    obj("Coin")->setPosition({0, 0.5f, 0});
    frames(2);
    EXPECT_EQ(kinds(*recorder("Coin")), (std::vector<std::string>{"trigger Crate"}));
}

TEST_F(PhysicsContacts, UnsimulatedBodiesStayPutAndTouchNothingUntilSwitchedBack) {
    start(kCoinInTheWay);
    body("Crate")->setSimulated(false);
    frames(30);
    EXPECT_EQ(y("Crate"), 5.0f);
    obj("Crate")->setPosition({0, 2.5f, 0});  // right through the coin
    frames(30);
    EXPECT_EQ(y("Crate"), 2.5f);
    EXPECT_TRUE(recorder("Coin")->entries.empty());
    body("Crate")->setSimulated(true);
    frames(120);
    EXPECT_EQ(kinds(*recorder("Crate")),
              (std::vector<std::string>{"trigger Coin", "collide Ground"}));
}

TEST_F(PhysicsContacts, ACollidersTriggerSwitchTakesEffectAtTheNextStep) {
    // A gate the crate first passes through, then lands on once made solid.
    start(R"({"objects": [
      {"name": "Ground", "tag": "Ground", "pos": [0, -0.5, 0],
       "components": [{"class": "BoxCollider", "size": [40, 1, 0]}]},
      {"name": "Gate", "tag": "Gate", "pos": [0, 2, 0],
       "components": [{"class": "BoxCollider", "size": [4, 0.2, 0], "isTrigger": true}]},
      {"name": "Crate", "tag": "Crate", "pos": [0, 5, 0],
       "components": [{"class": "Body"}, {"class": "BoxCollider"}, {"class": "Recorder"}]}]})");
    frames(120);
    EXPECT_EQ(kinds(*recorder("Crate")),
              (std::vector<std::string>{"trigger Gate", "collide Ground"}));
    EXPECT_NEAR(y("Crate"), 0.5f, 0.02f);
    obj("Gate")->get<BoxCollider>()->setTrigger(false);
    obj("Crate")->setPosition({0, 5, 0});
    frames(120);
    EXPECT_EQ(kinds(*recorder("Crate")).back(), "collide Gate");
    EXPECT_NEAR(y("Crate"), 2.6f, 0.02f);
}

TEST_F(PhysicsContacts, ChildCollidersRideTheParentBodyAndNeverTouchIt) {
    // A hero with a hidden sword hitbox in front; an enemy stands there.
    start(R"({"objects": [
      {"name": "Ground", "tag": "Ground", "pos": [0, -0.5, 0],
       "components": [{"class": "BoxCollider", "size": [40, 1, 0]}]},
      {"name": "Enemy", "tag": "Enemy", "pos": [1.5, 0.5, 0],
       "components": [{"class": "BoxCollider", "size": [0.8, 1, 0], "isTrigger": true},
                      {"class": "Recorder"}]},
      {"name": "Hero", "tag": "Player", "pos": [0, 3, 0],
       "components": [{"class": "Body", "fixedRotation": true},
                      {"class": "BoxCollider", "size": [1, 1, 0]}, {"class": "Recorder"}],
       "children": [{"name": "Sword", "tag": "Sword", "shown": false, "pos": [0.5, 0, 0],
         "components": [{"class": "BoxCollider", "size": [1.2, 0.6, 0], "offset": [0.5, 0, 0],
                         "isTrigger": true},
                        {"class": "Recorder"}]}]}]})");
    EXPECT_EQ(physics->fixtureCount(*obj("Hero")), 1);
    EXPECT_EQ(physics->fixtureCount(*obj("Sword")), 1);
    EXPECT_EQ(obj("Sword")->get<BoxCollider>()->backend != nullptr, true);
    frames(120);
    // The sword fell with the hero; hidden, it touched nothing.
    EXPECT_NEAR(obj("Sword")->position().y, 0.5f, 0.02f);
    EXPECT_TRUE(recorder("Enemy")->entries.empty());
    EXPECT_TRUE(recorder("Sword")->entries.empty());
    obj("Sword")->show();
    frames(2);
    EXPECT_EQ(kinds(*recorder("Sword")), (std::vector<std::string>{"trigger Enemy"}));
    EXPECT_EQ(kinds(*recorder("Enemy")), (std::vector<std::string>{"trigger Sword"}));
    // The hero's own collider and its sword overlap, yet share one body.
    EXPECT_EQ(kinds(*recorder("Hero")), (std::vector<std::string>{"collide Ground"}));
    // Turned to face left, the sword (and its offset) swing to the other side.
    obj("Sword")->hide();
    frames(1);
    obj("Hero")->setLocalScale({-1, 1, 1});
    obj("Enemy")->setPosition({-1.5f, 0.5f, 0});
    obj("Sword")->show();
    frames(2);
    EXPECT_EQ(kinds(*recorder("Sword")),
              (std::vector<std::string>{"trigger Enemy", "trigger Enemy"}));
}

TEST_F(PhysicsContacts, AContactWithAnObjectHiddenByAnEarlierOneIsDropped) {
    // The crate lands on two coins in one step and vanishes at the first.
    start(R"({"objects": [
      {"name": "CoinA", "tag": "CoinA", "pos": [-0.3, 2, 0],
       "components": [{"class": "BoxCollider", "size": [0.4, 0.4, 0], "isTrigger": true},
                      {"class": "Recorder"}]},
      {"name": "CoinB", "tag": "CoinB", "pos": [0.3, 2, 0],
       "components": [{"class": "BoxCollider", "size": [0.4, 0.4, 0], "isTrigger": true},
                      {"class": "Recorder"}]},
      {"name": "Crate", "tag": "Crate", "pos": [0, 5, 0],
       "components": [{"class": "Body"}, {"class": "BoxCollider"},
                      {"class": "Recorder", "hideOnContact": true}]}]})");
    frames(120);
    ASSERT_EQ(recorder("Crate")->entries.size(), 1u);
    // Both sides of the first contact hear of it, no one of the second.
    const std::string first = recorder("Crate")->entries[0].tag;
    EXPECT_EQ(kinds(*recorder(first)), (std::vector<std::string>{"trigger Crate"}));
    EXPECT_TRUE(recorder(first == "CoinA" ? "CoinB" : "CoinA")->entries.empty());
}

}  // namespace
}  // namespace fh::test
