// Level select enters the scene of each level number once it is unlocked.
// The level scenes are not fixtures, so this runs on scenes given as text;
// the suite's lower-case name keeps it with the other progress tests.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine_fixture.h"
#include "game/register.h"
#include "platform/core/engine.h"
#include "platform/register.h"

namespace fh {
namespace {

std::string levelScene(int n) {
    if (n == 25) return "noEnd";
    if (n == 26) return "Time";
    return "Levele" + std::to_string(n);
}

class progressLevelSelect : public ::testing::Test {
protected:
    Registry registry;
    DebugLog log;
    test::TextScenes scenes;

    progressLevelSelect() {
        registerPlatform(registry);
        registerGame(registry);
        scenes.texts["Games"] =
            R"({"objects": [{"name": "Records", "components": [{"class": "MobileNew"}]}]})";
        scenes.order.push_back("Games");
        for (int n = 1; n <= 26; ++n) {
            scenes.texts[levelScene(n)] = R"({"objects": []})";
            scenes.order.push_back(levelScene(n));
        }
    }

    // Loads the menu on a store prepared by `prepare`, presses the button of
    // level n while paused, and runs the frame.
    struct Result {
        std::string scene;
        int32_t currentMark;
        float timeScale;
    };
    Result press(int n, const std::function<void(Store&)>& prepare = {}) {
        Store store;
        if (prepare) prepare(store);
        Engine engine(registry, store, log, scenes);
        engine.loadScene("Games");
        engine.applyPendingLoad();
        engine.setTimeScale(0);
        Component* record = engine.scene()->findFirst(*registry.find("MobileNew"));
        const OpInfo* op = record->classInfo().op("b" + std::to_string(n));
        engine.queue([op, record] { op->call(*record, 0); });
        engine.frame(1.0 / 60.0);
        return {engine.scene()->name(), store.getInt("B" + std::to_string(n) + "v"),
                engine.timeScale()};
    }
};

TEST_F(progressLevelSelect, OnAFreshStoreOnlyLevels1And25And26Open) {
    for (int n = 1; n <= 26; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        Result r = press(n);
        bool open = n == 1 || n == 25 || n == 26;
        EXPECT_EQ(r.scene, open ? levelScene(n) : "Games");
        EXPECT_EQ(r.currentMark, open ? 2 : 0);
        EXPECT_EQ(r.timeScale, open ? 1.0f : 0.0f);
    }
}

TEST_F(progressLevelSelect, ALevelOpensWhenTheOneBeforeIsClearedExactly) {
    for (int n = 2; n <= 24; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        const std::string before = "B" + std::to_string(n - 1) + "b";
        EXPECT_EQ(press(n, [&](Store& s) { s.setInt(before, 2); }).scene, levelScene(n));
        EXPECT_EQ(press(n, [&](Store& s) { s.setInt(before, 1); }).scene, "Games");
    }
}

// Every numbered level can be cleared, so each opens the next; the arena and
// the time trial have nothing to clear.
TEST_F(progressLevelSelect, OnlyTheNumberedLevelsHaveALevelClearedOperation) {
    const ClassInfo& cls = *registry.find("MobileNew");
    for (int n = 1; n <= 26; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        EXPECT_EQ(cls.op("B" + std::to_string(n) + "bt") != nullptr, n <= 24);
    }
}

TEST_F(progressLevelSelect, LevelsClearedInTheMenuUnlockTheNext) {
    Store store;
    Engine engine(registry, store, log, scenes);
    engine.loadScene("Games");
    engine.applyPendingLoad();
    Component* record = engine.scene()->findFirst(*registry.find("MobileNew"));
    const ClassInfo& cls = record->classInfo();
    engine.queue([&] {
        cls.op("B20bt")->call(*record, 0);
        cls.op("b21")->call(*record, 0);
    });
    engine.frame(1.0 / 60.0);
    EXPECT_EQ(engine.scene()->name(), "Levele21");
    EXPECT_EQ(store.getInt("B20b"), 2);
    EXPECT_EQ(store.getInt("B21v"), 2);
}

}  // namespace
}  // namespace fh
