// What the scenario runner cannot reach once it is gone: the coin removed
// 0.1 seconds after its pick-up, and a trigger chest hiding itself.
#include "engine_fixture.h"
#include "game/register.h"

namespace fh::test {
namespace {

class heroPickups : public EngineTest {
protected:
    heroPickups() {
        registerGame(registry);
        addScene("S", R"({"objects": [
          {"name": "Records", "components": [{"class": "MobileNew"}, {"class": "BankMny"}]},
          {"name": "Marker", "components": [{"class": "TaikdCnz"}]},
          {"name": "Coin", "components": [{"class": "Animator"}, {"class": "SoundSource"}, {"class": "Coin"}]},
          {"name": "Chest", "components": [{"class": "Animator"}, {"class": "SoundSource"}, {"class": "Cnzyy"}]}]})");
    }
    SceneObject* object(const char* name) { return engine->scene()->findObject(name); }
    void touch(const char* name) {
        for (auto& c : object(name)->components()) c->onTrigger({nullptr, "Not"});
    }
};

TEST_F(heroPickups, CoinIsRemovedATenthOfASecondAfterThePickUp) {
    load("S");
    frames(1);
    touch("Coin");
    frames(5);  // 5/60 s
    EXPECT_NE(object("Coin"), nullptr);
    frames(2);
    EXPECT_EQ(object("Coin"), nullptr);
}

TEST_F(heroPickups, TriggerChestHidesItselfOnceAnyChestWasOpened) {
    load("S");
    frames(1);
    EXPECT_TRUE(object("Chest")->shownSelf());
    touch("Chest");
    frames(1);
    EXPECT_FALSE(object("Chest")->shownSelf());

    // A later run: hidden in its first tick.
    load("S");
    EXPECT_TRUE(object("Chest")->shownSelf());
    frames(1);
    EXPECT_FALSE(object("Chest")->shownSelf());
}

}  // namespace
}  // namespace fh::test
