// The frame order that the game relies on.
#include <algorithm>

#include "engine_fixture.h"

namespace fh::test {
namespace {

// Runs small JSON scenes through the engine and checks what happens in which frame, mostly by
// comparing the journal that the Probe components write to. A test adds its scenes, loads one and
// steps whole frames; where only later calls matter, it clears the journal after the load, because
// the starts are written during it. The waits are counted in frames, with 60 frames to one second
// of scaled time. The shared scene gives B two probes and a child, so the order among components
// and between parent and child shows as well.
const char* kThree = R"({"objects": [
  {"name": "A", "components": [{"class": "Probe"}]},
  {"name": "B", "components": [{"class": "Probe"}, {"class": "Probe"}],
   "children": [{"name": "B1", "components": [{"class": "Probe"}]}]},
  {"name": "C", "components": [{"class": "Probe"}]}
]})";

using FrameOrder = EngineTest;

TEST_F(FrameOrder, AllStartsRunBeforeTheFirstTickInSceneFileOrder) {
    addScene("S", kThree);
    load("S");
    frames(1);
    std::vector<std::string> want = {"start A", "start B", "start B", "start B1", "start C",
                                     "tick A",  "tick B",  "tick B",  "tick B1",  "tick C"};
    EXPECT_EQ(journal(), want);
}

// The whole flat list is reversed, not just the top-level objects, so the child B1 ticks before
// its parent B. The order is set before the load, but the starts have left the journal by the time
// it is compared.
TEST_F(FrameOrder, ReverseSwitchReversesTicksOnly) {
    addScene("S", kThree);
    engine->setTickOrder(TickOrder::Reverse);
    load("S");
    journal().clear();
    frames(1);
    std::vector<std::string> want = {"tick C", "tick B1", "tick B", "tick B", "tick A"};
    EXPECT_EQ(journal(), want);
}

TEST_F(FrameOrder, QueuedControlCallsRunBeforeTheTicksOfTheSameFrame) {
    addScene("S", kThree);
    load("S");
    frames(1);
    journal().clear();
    // The queued call keeps this raw pointer, so C must still be alive when the next frame runs
    // it.
    Probe* c = probe("C");
    engine->queue([c] { c->poke(); });
    frames(1);
    EXPECT_EQ(journal().front(), "poke C");
}

TEST_F(FrameOrder, SceneChangeTakesEffectAfterAllTicksOfTheFrame) {
    addScene("S", R"({"objects": [
      {"name": "Loader", "components": [{"class": "Probe", "loadOnTick": "T"}]},
      {"name": "Late", "components": [{"class": "Probe"}]}]})");
    addScene("T", R"({"objects": [{"name": "New", "components": [{"class": "Probe"}]}]})");
    load("S");
    journal().clear();
    // One frame covers the request, the remaining ticks, the switch and the start of New. The
    // first tick of New is not part of it.
    frames(1);
    // Late still ticks in the frame that asked for T; T's starts come after.
    std::vector<std::string> want = {"tick Loader", "tick Late", "start New"};
    EXPECT_EQ(journal(), want);
    EXPECT_EQ(engine->scene()->name(), "T");
}

TEST_F(FrameOrder, HiddenObjectsGetNoCallsAndAreNotFound) {
    addScene("S", R"({"objects": [
      {"name": "Parent", "shown": false, "children": [{"name": "Child", "components": [{"class": "Probe"}]}]},
      {"name": "Switch", "components": [{"class": "Probe", "obj": "Parent"}]}]})");
    load("S");
    frames(2);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "tick Child"), 0);
    // The search skips the hidden Child, although it stands earlier in the scene. Once Parent is
    // shown, the same search returns Child, the first in scene order.
    EXPECT_EQ(engine->scene()->find<Probe>(), probe("Switch"));
    // Shown: the child's start runs at the next frame, before its first tick.
    probe("Switch")->showObj();
    journal().clear();
    frames(1);
    EXPECT_EQ(journal()[0], "start Child");
    EXPECT_EQ(journal()[1], "tick Child");
    EXPECT_EQ(engine->scene()->find<Probe>(), probe("Child"));
}

TEST_F(FrameOrder, SwitchedOffComponentsGetNoTicksButAreFound) {
    addScene(
        "S",
        R"({"objects": [{"name": "Off", "components": [{"class": "Probe", "enabled": false}]}]})");
    load("S");
    frames(3);
    // Being switched off holds back the ticks but not the start, which runs once however many
    // frames follow.
    std::vector<std::string> want = {"start Off"};
    EXPECT_EQ(journal(), want);
    EXPECT_NE(engine->scene()->find<Probe>(), nullptr);
}

TEST_F(FrameOrder, RemovalAfterADelayOfScaledTime) {
    addScene("S", R"({"objects": [
      {"name": "Victim", "components": [{"class": "Probe"}]},
      {"name": "Holder", "components": [{"class": "Probe", "obj": "Victim"}]}]})");
    load("S");
    Probe* holder = probe("Holder");
    holder->destroyObject(*holder->obj.get(), 0.5f);
    // At 60 frames a second the 0.5 second delay is 30 frames: 29 pass here, the 10 paused ones
    // count for nothing, and the single frame after the pause completes it.
    frames(29);
    EXPECT_TRUE(holder->obj);
    engine->setTimeScale(0);  // paused: the delay stands still
    frames(10);
    EXPECT_TRUE(holder->obj);
    engine->setTimeScale(1);
    frames(1);
    EXPECT_FALSE(holder->obj) << "the reference reads as null once the object is removed";
    EXPECT_EQ(engine->scene()->findObject("Victim"), nullptr);
}

TEST_F(FrameOrder, SequencesWaitScaledTimeAndStopWithTheirObject) {
    addScene("S", R"({"objects": [{"name": "A", "components": [{"class": "Probe"}]},
                                  {"name": "B", "components": [{"class": "Probe"}]}]})");
    load("S");
    Probe* a = probe("A");
    Probe* b = probe("B");
    int steps = 0, bSteps = 0;
    a->run(Sequence().then([&] { ++steps; }).wait(1.0).then([&] { ++steps; }).nextFrame().then([&] {
        ++steps;
    }));
    b->run(Sequence().wait(0.5).then([&] { ++bSteps; }));
    EXPECT_EQ(steps, 1) << "steps before the first wait run at once";
    // B goes long before its 0.5 second wait ends, while A's sequence runs past 60 scaled frames,
    // so a surviving step of B would have been counted.
    b->destroyObject(b->object(), 0);
    frames(59);
    EXPECT_EQ(steps, 1);
    engine->setTimeScale(0);
    frames(30);
    EXPECT_EQ(steps, 1);
    engine->setTimeScale(1);
    frames(1);
    // Frame 60 of scaled time ends the one second wait and runs the second step. The nextFrame()
    // after it holds the third step back for one more frame.
    EXPECT_EQ(steps, 2);
    frames(1);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(bSteps, 0) << "a sequence dies with its object";
}

TEST_F(FrameOrder, BackgroundLoadReportsDone) {
    addScene("S", kThree);
    addScene("T", R"({"objects": []})");
    load("S");
    // As in headless runs: the switch comes at the end of the asking frame.
    engine->setWaitForBackgroundLoads(true);
    auto job = engine->loadSceneAsync("T");
    EXPECT_FALSE(job->done());
    frames(1);
    EXPECT_TRUE(job->done());
    EXPECT_EQ(engine->scene()->name(), "T");
}

TEST_F(FrameOrder, LoadByBuildIndexAndMissingIndexIsReported) {
    addScene("S", kThree);
    addScene("T", R"({"objects": []})");
    load("S");
    // Build indexes follow the order of the addScene calls, so S is 0 and T is 1. Index 7 has no
    // scene: the request leaves T running and adds one error.
    engine->loadScene(1);
    frames(1);
    EXPECT_EQ(engine->scene()->name(), "T");
    engine->loadScene(7);
    frames(1);
    EXPECT_EQ(engine->scene()->name(), "T");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("build index 7"), std::string::npos);
}

TEST_F(FrameOrder, ABrokenSceneIsReportedAndTheCurrentSceneGoesOn) {
    addScene("S", kThree);
    addScene("Bad", R"({"objects": [{"name": "X", "components": [{"class": "Nope"}]}]})");
    load("S");
    // The class Nope is not registered, so building the scene fails. S must stay current, and the
    // single error must name the scene's file.
    engine->loadScene("Bad");
    frames(1);
    EXPECT_EQ(engine->scene()->name(), "S");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Bad.json"), std::string::npos);
}

TEST_F(FrameOrder, ALongFrameIsCutSoNothingCatchesUpAtOnce) {
    addScene("S", kThree);
    load("S");
    engine->setMaxFrameDelta(0.1);
    engine->frame(5.0);
    EXPECT_FLOAT_EQ(engine->unscaledDeltaTime(), 0.1f);
    engine->setTimeScale(0.5f);
    // The cut applies to real time and the scale comes on top: 1/60 second is under the 0.1 limit,
    // so half of it reaches the game as scaled time.
    engine->frame(1.0 / 60.0);
    EXPECT_FLOAT_EQ(engine->deltaTime(), 0.5f / 60.0f);
}

}  // namespace
}  // namespace fh::test
