// The restarts and the start of the game load scenes by build index; the
// test scene list puts level n at index n.
#include "engine_fixture.h"
#include "game/records/level_record.h"
#include "game/register.h"
#include "game/screens/in_level_controls.h"

namespace fh::test {
namespace {

// Calls the level controls' operations by name, then checks the level marks, the scene that gets
// loaded and the time scale. Each scene holds the same two components, a record and the controls,
// so both can be found again after every switch. An operation only requests its scene;
// applyPendingLoad() makes the switch without stepping a frame, which lets the tests look at the
// state before and after it.
const char* kLevel = R"({"objects": [
  {"name": "Records", "components": [{"class": "MobileNew"}]},
  {"name": "Controls", "components": [{"class": "MobileGood"}]}]})";

class controlsRestarts : public EngineTest {
protected:
    controlsRestarts() {
        registerGame(registry);
        // Added first to take index 0, so that Levele1 lands on index 1 and so on up to 12.
        addScene("Games", kLevel);
        for (int n = 1; n <= 12; ++n) addScene("Levele" + std::to_string(n), kLevel);
    }
    MobileGood& controls() { return *engine->scene()->find<MobileGood>(); }
    MobileNew& record() { return *engine->scene()->find<MobileNew>(); }
    void call(const std::string& op) {
        const OpInfo* info = controls().classInfo().op(op);
        ASSERT_NE(info, nullptr) << op;
        info->call(controls(), 0);
    }
};

TEST_F(controlsRestarts, RestartMarksItsLevelClearsUpToTwelveAndLoadsItsIndex) {
    for (int n = 1; n <= 11; ++n) {
        load("Levele12");
        // Every mark starts at 2, so a cleared one shows as 0 and those above 12 show that they
        // were left alone.
        record().currentMarks.fill(2);
        engine->setTimeScale(0);
        call("Restart" + std::to_string(n));
        for (int k = 1; k <= 12; ++k)
            EXPECT_EQ(record().currentMarks[k], k == n ? 2 : 0)
                << "Restart" << n << " B" << k << "v";
        for (int k = 13; k <= kLevelCount; ++k)
            EXPECT_EQ(record().currentMarks[k], 2) << "Restart" << n;
        // Time runs once the level is entered, not before.
        EXPECT_EQ(engine->timeScale(), 0) << "Restart" << n;
        engine->applyPendingLoad();
        EXPECT_EQ(engine->scene()->name(), "Levele" + std::to_string(n));
        EXPECT_EQ(engine->timeScale(), 1) << "Restart" << n;
    }
    // Level 12 has no restart of its own, which is why the loop ends at 11.
    EXPECT_EQ(controls().classInfo().op("Restart12"), nullptr);
}

TEST_F(controlsRestarts, StartGameLoadsIndexOneAndRunsTime) {
    load("Games");
    engine->setTimeScale(0);
    call("StartGame");
    EXPECT_EQ(engine->timeScale(), 0);
    engine->applyPendingLoad();
    EXPECT_EQ(engine->scene()->name(), "Levele1");
    EXPECT_EQ(engine->timeScale(), 1);
}

}  // namespace
}  // namespace fh::test
