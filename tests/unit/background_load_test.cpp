// Background scene loads: the scene is built on a worker thread while the
// frames of the current scene go on, and is switched to only once built.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "engine_fixture.h"

namespace fh::test {
namespace {

// Drives loadSceneAsync on a fixture whose scene source counts its builds and holds them at a
// gate, so a test decides when a worker may finish. The fixture loads "Old" through an open gate,
// then puts a closed one in its place; from there a test asks for loads, opens the gate and runs
// frames. Results are read from the AsyncLoad flags, the engine's current scene, the reported
// errors and the journal the Probe objects write. A gate opens just once.
const char* kOld = R"({"objects": [{"name": "Old", "components": [{"class": "Probe"}]}]})";
const char* kNew = R"({"objects": [{"name": "New", "components": [{"class": "Probe"}]}]})";

// Scenes whose build waits until the test opens the gate, so a test can see
// frames run while a build is unfinished.
class GatedScenes : public TextScenes {
public:
    std::promise<void> gate;
    // Made from gate, so it must be declared after it. A shared future lets several builds wait on
    // the same gate.
    std::shared_future<void> opened = gate.get_future().share();
    std::atomic<int> builds{0};
    std::unique_ptr<Scene> build(Engine& e, const std::string& name, std::string& error) override {
        // Counted before the wait, so a build held at the gate already shows in builds. The
        // counter is atomic because workers raise it while the test thread reads it.
        ++builds;
        opened.wait();
        return TextScenes::build(e, name, error);
    }
};

class BackgroundLoad : public EngineTestOf<GatedScenes> {
protected:
    BackgroundLoad() {
        scenes.texts = {
            {"Old", kOld},
            {"New", kNew},
            {"Other", kNew},
            {"Bad", R"({"objects": [{"name": "X", "components": [{"class": "Nope"}]}]})"}};
        scenes.order = {"Old", "New", "Other", "Bad"};
        scenes.gate.set_value();  // the first scene loads at once
        load("Old");
        // A promise can be set only once and its future then stays ready, so closing the gate
        // takes a new promise and a new future. No build may be waiting here, which holds once
        // "Old" is loaded.
        scenes.gate = std::promise<void>();
        scenes.opened = scenes.gate.get_future().share();
        scenes.builds = 0;
        journal().clear();
    }
    // Runs before the base fixture is torn down. If the test has already opened the gate,
    // set_value throws future_error, which is expected and swallowed.
    ~BackgroundLoad() override {
        try {
            scenes.gate.set_value();  // no worker may wait for ever
        } catch (const std::future_error&) {
        }
    }
    // Frames until the load is no longer on its way; false after a minute.
    bool framesUntilSettled(const AsyncLoad& load) {
        // 60000 rounds with at least 1 ms of sleep make the minute. The sleep also leaves the
        // worker time to build.
        for (int k = 0; k < 60000; ++k) {
            if (load.done() || load.failed()) return true;
            engine->frame(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    int ticksOf(const std::string& object) {
        return static_cast<int>(std::count(journal().begin(), journal().end(), "tick " + object));
    }
};

TEST_F(BackgroundLoad, FramesGoOnWhileTheSceneIsBuiltAndItIsCurrentOnceDone) {
    auto load = engine->loadSceneAsync("New");
    // The gate is still closed, so the checks below do not depend on thread timing.
    frames(5);
    EXPECT_FALSE(load->done());
    EXPECT_EQ(engine->scene()->name(), "Old");
    EXPECT_EQ(ticksOf("Old"), 5) << "the old scene keeps ticking during the build";

    scenes.gate.set_value();
    ASSERT_TRUE(framesUntilSettled(*load));
    EXPECT_TRUE(load->done());
    EXPECT_FALSE(load->failed());
    EXPECT_EQ(engine->scene()->name(), "New");
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "start New"), 1);
    EXPECT_EQ(scenes.builds, 1);
}

TEST_F(BackgroundLoad, AskingAgainForTheSceneOnItsWayGivesTheSameLoad) {
    auto first = engine->loadSceneAsync("New");
    frames(1);
    auto again = engine->loadSceneAsync("New");
    EXPECT_EQ(first, again);
    scenes.gate.set_value();
    ASSERT_TRUE(framesUntilSettled(*first));
    EXPECT_EQ(scenes.builds, 1);
}

TEST_F(BackgroundLoad, ALaterRequestReplacesALoadOnItsWay) {
    auto stale = engine->loadSceneAsync("New");
    auto fresh = engine->loadSceneAsync("Other");
    scenes.gate.set_value();
    ASSERT_TRUE(framesUntilSettled(*fresh));
    EXPECT_TRUE(fresh->done());
    EXPECT_EQ(engine->scene()->name(), "Other");
    // Further frames give the replaced build a chance to take over, which it must not.
    frames(3);
    EXPECT_FALSE(stale->done()) << "a replaced load never reports done";
    EXPECT_EQ(engine->scene()->name(), "Other");
}

TEST_F(BackgroundLoad, APlainLoadReplacesABackgroundOne) {
    engine->loadScene("Other");
    // Opened before the first frame so that no build, plain or background, is held at the gate.
    scenes.gate.set_value();
    frames(1);
    auto replaced = engine->loadSceneAsync("New");
    engine->loadScene("Old");
    frames(1);
    EXPECT_EQ(engine->scene()->name(), "Old");
    frames(3);
    EXPECT_FALSE(replaced->done());
    EXPECT_EQ(engine->scene()->name(), "Old");
}

TEST_F(BackgroundLoad, ABrokenSceneFailsReportedAndTheCurrentSceneGoesOn) {
    scenes.gate.set_value();
    auto load = engine->loadSceneAsync("Bad");
    ASSERT_TRUE(framesUntilSettled(*load));
    EXPECT_TRUE(load->failed());
    EXPECT_FALSE(load->done());
    EXPECT_EQ(engine->scene()->name(), "Old");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Bad.json"), std::string::npos);
}

TEST_F(BackgroundLoad, WaitingModeSwitchesAtTheEndOfTheAskingFrame) {
    engine->setWaitForBackgroundLoads(true);
    // The gate must be open first: the frame waits for the build, and nothing else here would
    // release it.
    scenes.gate.set_value();
    auto load = engine->loadSceneAsync("New");
    frames(1);
    EXPECT_TRUE(load->done());
    EXPECT_EQ(engine->scene()->name(), "New");
}

TEST_F(BackgroundLoad, EndingTheAppWithABuildOnItsWayWaitsForItAndDropsIt) {
    auto load = engine->loadSceneAsync("New");
    frames(1);
    // Shutdown blocks this thread until the build ends, so another thread has to open the gate.
    // The 20 ms delay lets shutdown begin while the build is still held.
    std::thread opener([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        scenes.gate.set_value();
    });
    engine->shutdown();
    opener.join();
    EXPECT_FALSE(load->done());
    EXPECT_EQ(engine->scene(), nullptr);
}

}  // namespace
}  // namespace fh::test
