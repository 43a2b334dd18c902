// State machines playing the fixture controller hero.json: parameters,
// transitions, clip time, events and the frame shown.
#include <algorithm>
#include <functional>
#include <vector>

#include "animation_fixture.h"

namespace fh::test {
namespace {

// Hero starts with the sprite "unset", so a test can tell that the Animator has written one.
// Sidekick shares the controller but has no Echo, and is the object Hero's HideOther event hides.
// Bystander has an Echo and no Animator: its name must not turn up in a journal, since events stay
// on the animated object.
const char* kScene = R"({"objects": [
  {"name": "Hero", "components": [
    {"class": "Animator", "controller": "hero"}, {"class": "SpriteRenderer", "sprite": "unset"},
    {"class": "Dancer", "other": "Sidekick"}, {"class": "Echo"}]},
  {"name": "Sidekick", "components": [
    {"class": "Animator", "controller": "hero"}, {"class": "SpriteRenderer"}, {"class": "Dancer"}]},
  {"name": "Bystander", "components": [{"class": "Echo"}]}
]})";

using Playback = AnimationTest;
using Journal = std::vector<std::string>;

TEST_F(Playback, DefaultsComeBeforeStartCallsAndTheStartStateShowsAtOnce) {
    addScene("S", kScene);
    load("S");
    Animator& a = anim("Hero");
    EXPECT_EQ(a.getInt("State"), 0);
    EXPECT_TRUE(a.getBool("grounded"));
    EXPECT_TRUE(a.hasParam("Attack"));
    EXPECT_FALSE(a.triggerPending("Attack"));
    EXPECT_EQ(a.currentState(), "idle");
    EXPECT_EQ(sprite("Hero"), "hero/idle/0");

    // A value set by a start call is kept: the defaults were set before it.
    addScene("Started", R"({"objects": [{"name": "Hero", "components": [
      {"class": "Animator", "controller": "hero"}, {"class": "Dancer", "startState": 1}]}]})");
    load("Started");
    EXPECT_EQ(anim("Hero").getInt("State"), 1);
    step();
    EXPECT_EQ(anim("Hero").currentState(), "run");
}

// Loading anew for each case starts it from idle with default parameters, while the moves within a
// case build on one another. A step takes one transition at most here: State 2 brings run back to
// idle, though from idle the same value leads on to climb.
TEST_F(Playback, TransitionsFollowTheirConditions) {
    struct Move {
        std::function<void(Animator&)> set;
        const char* state;  // after one step
    };
    struct Case {
        const char* what;
        std::vector<Move> moves;
    };
    auto state = [](int v) { return [v](Animator& a) { a.setInt("State", v); }; };
    auto grounded = [](bool v) { return [v](Animator& a) { a.setBool("grounded", v); }; };
    const std::vector<Case> cases = {
        {"int equals, then notEquals", {{state(1), "run"}, {state(2), "idle"}}},
        {"int greater, then less", {{state(5), "climb"}, {state(1), "idle"}}},
        {"no condition holds", {{state(-3), "idle"}, {state(0), "idle"}}},
        {"bool, from any state",
         {{state(1), "run"}, {grounded(false), "jump"}, {grounded(true), "idle"}}},
        {"trigger", {{[](Animator& a) { a.setTrigger("Attack"); }, "swing"}}},
    };
    addScene("S", kScene);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load("S");
        for (const Move& m : c.moves) {
            m.set(anim("Hero"));
            step();
            EXPECT_EQ(anim("Hero").currentState(), m.state);
        }
    }
}

TEST_F(Playback, AnyStateTransitionsRestartTheirTargetOnlyWhenAllowed) {
    addScene("S", kScene);
    load("S");
    Animator& a = anim("Hero");
    a.setTrigger("Hurt");
    // The first step enters hurt at frame 0 and the second moves on to frame 1, so the frame 0
    // seen after the next trigger shows the restart.
    step(2);
    EXPECT_EQ(a.currentState(), "hurt");
    EXPECT_EQ(a.currentFrame(), 1);
    // canRetrigger: hurt again restarts the clip, with its entry event.
    a.setTrigger("Hurt");
    step();
    EXPECT_EQ(a.currentFrame(), 0);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "Dancer Ouch Hero"), 2);

    // Not allowed: staying airborne keeps the jump clip playing on.
    a.setBool("grounded", false);
    // The condition holds on both steps. Entering jump leaves its time at 0 and the second step
    // adds 0.1 s, which is frame 1; a restart on that step would give frame 0 and time 0.
    step(2);
    EXPECT_EQ(a.currentState(), "jump");
    EXPECT_EQ(a.currentFrame(), 1);
    EXPECT_NEAR(a.stateTime(), 0.1, 1e-6);
}

TEST_F(Playback, ExitTimeWaitsUntilTheClipHasPlayed) {
    addScene("S", kScene);
    load("S");
    Animator& a = anim("Hero");
    a.setTrigger("Attack");
    // The step that enters swing leaves its time at 0, so after five steps it stands at 0.4 s, in
    // the last of five frames of 0.1 s. The sixth step brings it to 0.5 s, the full length, and
    // the exit is taken on the seventh.
    for (int frame = 0; frame < 5; ++frame) {
        step();
        EXPECT_EQ(a.currentState(), "swing");
        EXPECT_EQ(sprite("Hero"), "hero/swing/" + std::to_string(frame));
    }
    // The last frame is reached, but the clip has played out only once
    // its time has passed.
    step();
    EXPECT_EQ(a.currentState(), "swing");
    EXPECT_EQ(sprite("Hero"), "hero/swing/4");
    step();
    EXPECT_EQ(a.currentState(), "idle");
    EXPECT_EQ(sprite("Hero"), "hero/idle/0");
}

TEST_F(Playback, TriggersAreTakenOnlyByTheTransitionThatFires) {
    addScene("S", kScene);
    load("S");
    Animator& a = anim("Hero");
    // idle -> swing needs "armed" too: the trigger waits.
    a.setBool("armed", false);
    a.setTrigger("Attack");
    // Several steps, to show that an unused trigger does not lapse after one.
    step(3);
    EXPECT_EQ(a.currentState(), "idle");
    EXPECT_TRUE(a.triggerPending("Attack"));
    a.setBool("armed", true);
    step();
    EXPECT_EQ(a.currentState(), "swing");
    EXPECT_FALSE(a.triggerPending("Attack"));

    // Two triggers at once: the any-state hurt fires first and takes only
    // its own; Attack, which hurt has no use for, waits for idle.
    load("S");
    Animator& b = anim("Hero");
    b.setTrigger("Attack");
    b.setTrigger("Hurt");
    step();
    EXPECT_EQ(b.currentState(), "hurt");
    EXPECT_FALSE(b.triggerPending("Hurt"));
    EXPECT_TRUE(b.triggerPending("Attack"));
    // The limit of 10 steps makes a hurt that never ends fail the next check instead of looping
    // for good.
    for (int k = 0; k < 10 && b.currentState() == "hurt"; ++k) step();
    EXPECT_EQ(b.currentState(), "idle");
    // Back in idle with Attack still pending: the step that left hurt did not also go on to swing.
    EXPECT_TRUE(b.triggerPending("Attack"));
    step();
    EXPECT_EQ(b.currentState(), "swing");
    EXPECT_FALSE(b.triggerPending("Attack"));
}

TEST_F(Playback, TheTriggerHistoryCountsEachNameSinceItWasCleared) {
    addScene("S", kScene);
    load("S");
    Animator& a = anim("Hero");
    EXPECT_TRUE(a.triggerHistory().empty());
    for (const char* name : {"Hurt", "Attack", "Hurt", "Hurt"}) {
        a.setTrigger(name);
        step();
    }
    // Three sets of Hurt count as 3 but give one entry in the history, which lists names in the
    // order they were first set.
    EXPECT_EQ(a.triggerCount("Hurt"), 3);
    EXPECT_EQ(a.triggerCount("Attack"), 1);
    EXPECT_EQ(a.triggerCount("Jump"), 0);
    EXPECT_EQ(a.triggerHistory(), (std::vector<std::string>{"Hurt", "Attack"}));
    a.clearTriggerHistory();
    EXPECT_EQ(a.triggerCount("Hurt"), 0);
    // No step follows: a trigger enters the history when it is set, not when a transition takes
    // it.
    a.setTrigger("Attack");
    EXPECT_EQ(a.triggerHistory(), std::vector<std::string>{"Attack"});
}

TEST_F(Playback, EventsFireAtTheirFramesOnEveryComponentOfTheObject) {
    addScene("S", kScene);
    load("S");
    Animator& a = anim("Hero");
    a.setInt("State", 1);
    // The run clip has four frames with events on 0 and 2, so the fifth step is back on frame 0
    // and fires Step 1 again. Dancer comes before Echo, as in the object's component list.
    const std::vector<Journal> perFrame = {
        {"Dancer Step 1 Hero", "Echo Step 1 Hero"},  // entering run: frame 0
        {},
        {"Dancer Step 2 Hero", "Echo Step 2 Hero"},
        {},
        {"Dancer Step 1 Hero", "Echo Step 1 Hero"},  // looped
    };
    for (size_t frame = 0; frame < perFrame.size(); ++frame) {
        SCOPED_TRACE(frame);
        journal().clear();
        step();
        EXPECT_EQ(journal(), perFrame[frame]);
        EXPECT_EQ(sprite("Hero"), "hero/run/" + std::to_string(frame % 4));
    }

    // Within a frame, events keep their file order.
    load("S");
    journal().clear();
    anim("Hero").setTrigger("Attack");
    step(4);
    Journal want = {"Dancer SwingStart Hero", "Dancer Hit 1.5 Hero", "Dancer Step 3 Hero",
                    "Echo Step 3 Hero"};
    EXPECT_EQ(journal(), want);
}

TEST_F(Playback, ABigStepFiresEveryFrameItCrosses) {
    // Lets the long frames of 0.75 s and 0.9 s below count in full.
    engine->setMaxFrameDelta(1);
    addScene("S", kScene);
    load("S");
    Animator& a = anim("Hero");
    a.setInt("State", 1);
    step();
    journal().clear();
    engine->frame(0.75);  // frames 1..7 of the looping run clip
    // Frame 2 fires Step 2, frame 4 wraps to 0 and fires Step 1, frame 6 wraps to 2 and fires Step
    // 2 again; frame 7 wraps to 3, the sprite shown.
    Journal want = {"Dancer Step 2 Hero", "Echo Step 2 Hero",   "Dancer Step 1 Hero",
                    "Echo Step 1 Hero",   "Dancer Step 2 Hero", "Echo Step 2 Hero"};
    EXPECT_EQ(journal(), want);
    EXPECT_EQ(sprite("Hero"), "hero/run/3");

    // A clip that does not loop stops at its end: each event fires once.
    load("S");
    anim("Hero").setTrigger("Attack");
    step();
    journal().clear();
    engine->frame(0.9);
    // SwingStart is absent because it fired on entry, before the journal was cleared, and the clip
    // does not wrap round to it. Although 0.9 s is past the clip's 0.5 s, the state is not left
    // within this step.
    want = {"Dancer Hit 1.5 Hero", "Dancer Step 3 Hero", "Echo Step 3 Hero"};
    EXPECT_EQ(journal(), want);
    EXPECT_EQ(sprite("Hero"), "hero/swing/4");
}

TEST_F(Playback, PausedTimeFreezesStatesFramesAndEvents) {
    addScene("S", kScene);
    load("S");
    Animator& a = anim("Hero");
    a.setInt("State", 1);
    step(2);
    engine->setTimeScale(0);
    journal().clear();
    // The new value is stored but not acted on while time stands still; the first step after the
    // pause takes the transition.
    a.setInt("State", 0);
    step(5);
    EXPECT_EQ(a.currentState(), "run");
    EXPECT_EQ(sprite("Hero"), "hero/run/1");
    EXPECT_TRUE(journal().empty());
    engine->setTimeScale(1);
    step();
    EXPECT_EQ(a.currentState(), "idle");
}

TEST_F(Playback, ASwitchedOffAnimatorDoesNothing) {
    addScene("S", kScene);
    load("S");
    Animator& a = anim("Hero");
    a.setEnabled(false);
    a.setInt("State", 1);
    step(3);
    EXPECT_EQ(a.currentState(), "idle");
    EXPECT_EQ(a.stateTime(), 0);
    EXPECT_EQ(sprite("Hero"), "hero/idle/0");
    EXPECT_TRUE(journal().empty());
    a.setEnabled(true);
    // The value set while the Animator was off is kept, so the first step after switching on
    // enters run as usual, with its entry event.
    step();
    EXPECT_EQ(a.currentState(), "run");
    EXPECT_EQ(journal().front(), "Dancer Step 1 Hero");
}

TEST_F(Playback, EventsStopOnceACallHidesTheirObject) {
    addScene("S", kScene);
    load("S");
    // vanish's entry events: HideOther (Sidekick), HideSelf, Step 9.
    anim("Hero").setInt("State", 9);
    anim("Sidekick").setInt("State", 1);
    step();
    // Step 9 is missing for Dancer and Echo alike, because HideSelf came before it in the same
    // frame.
    Journal want = {"Dancer HideOther Hero", "Dancer HideSelf Hero"};
    EXPECT_EQ(journal(), want);
    // Sidekick, hidden before its turn, did not move.
    EXPECT_EQ(anim("Sidekick").currentState(), "idle");
    object("Sidekick").show();
    step();
    EXPECT_EQ(anim("Sidekick").currentState(), "run");
    EXPECT_EQ(sprite("Sidekick"), "hero/run/0");
}

TEST_F(Playback, AStateSpeedScalesItsClipTime) {
    addScene("S", kScene);
    load("S");
    Animator& a = anim("Hero");
    a.setInt("State", 2);  // climb plays at half speed
    // Half speed adds 0.05 s of clip time a step: 0, 0.05, 0.1, 0.15 and 0.2 s give frames 0, 0,
    // 1, 1 and, the two-frame clip having looped, 0 again.
    std::vector<std::string> want = {"hero/climb/0", "hero/climb/0", "hero/climb/1", "hero/climb/1",
                                     "hero/climb/0"};
    for (auto& region : want) {
        step();
        EXPECT_EQ(sprite("Hero"), region);
    }
}

TEST_F(Playback, AnAnimatorMadeAfterLoadingStartsOnItsFirstFrame) {
    addScene("S", kScene);
    load("S");
    Scene& scene = *engine->scene();
    SceneObject* o = scene.createObject("Spawned");
    auto* a = static_cast<Animator*>(scene.addComponent(*o, *registry.find("Animator")));
    scene.addComponent(*o, *registry.find("SpriteRenderer"));
    scene.addComponent(*o, *registry.find("Dancer"));
    a->controller = "hero";
    a->setInt("State", 1);  // as a start call would: kept over the default
    step();
    EXPECT_EQ(a->currentState(), "run");
    // grounded was not set here, so its default was filled in beside the kept State.
    EXPECT_TRUE(a->getBool("grounded"));
    EXPECT_EQ(sprite("Spawned"), "hero/run/0");
    EXPECT_EQ(journal().back(), "Dancer Step 1 Spawned");
}

TEST_F(Playback, AParameterTheControllerDoesNotDeclareIsReportedOnceByName) {
    addScene("S", kScene);
    load("S");
    Animator& a = anim("Hero");
    a.setInt("State", 1);
    a.setBool("grounded", false);
    a.setTrigger("Attack");
    // The message calls front() on a list that may be empty; gtest evaluates it only when the
    // check fails, and then the list has an entry.
    EXPECT_TRUE(errors.empty()) << errors.front();

    // Names are case-sensitive: Grounded is not grounded. Two sets of it give one report.
    a.setBool("Grounded", true);
    a.setBool("Grounded", false);
    a.setTrigger("Atack");
    ASSERT_EQ(errors.size(), 2u);
    for (const char* part : {"\"Hero\"", "\"Grounded\"", "\"hero\""})
        EXPECT_NE(errors[0].find(part), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("\"Atack\""), std::string::npos) << errors[1];

    // Set before its controller is bound (an Animator made after loading):
    // reported when the controller comes; a declared one set early is not.
    Scene& scene = *engine->scene();
    SceneObject* o = scene.createObject("Spawned");
    auto* early = static_cast<Animator*>(scene.addComponent(*o, *registry.find("Animator")));
    scene.addComponent(*o, *registry.find("Dancer"));
    early->controller = "hero";
    early->setInt("State", 1);
    early->setInt("Stat", 1);
    step();
    // The one new report is for Stat; State, set just as early, is declared.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[2].find("\"Stat\""), std::string::npos) << errors[2];
    EXPECT_NE(errors[2].find("\"Spawned\""), std::string::npos) << errors[2];
}

}  // namespace
}  // namespace fh::test
