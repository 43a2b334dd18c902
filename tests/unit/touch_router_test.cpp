// Fingers on the on-screen controls: several at once, sliding, padding, and
// which button a finger lands on.
#include "platform/ui/touch_router.h"
#include "platform/ui/back_key.h"

#include <stdexcept>

#include "engine_fixture.h"
#include "touch_scene.h"

namespace fh::test {
namespace {

// Screen 1920x1080, canvas scale 1: Left at x 260..460, Right 560..760,
// Jump 1460..1660, all at y 440..640.
std::string controls() {
    // probes() ends each entry with a comma, so the Canvas object can follow directly. Positions
    // count from the screen's centre: -600 puts Left's centre at x 960 - 600 = 360.
    return R"({"objects": [)" + probes({"Left", "Right", "Jump"}) +
           R"({"name": "Canvas", "components": [{"class": "Canvas"}], "children": [)" +
           button("Left", -600, 0, Hold) + "," + button("Right", -300, 0, Hold) + "," +
           button("Jump", 600, 0, Tap) + "]}]}";
}

// Registers a router with the fixture's engine, so running a frame delivers the button calls that
// finger events have queued. Tests feed fingers to the router and read the outcome from the
// journal, where the probes write their pokes.
class TouchRouterTest : public EngineTest {
protected:
    TouchRouter router{*engine};
    TouchRouterTest() { engine->addSystem(&router); }
    // The engine holds a plain pointer to the router, so it is taken out here, before the member
    // itself is destroyed.
    ~TouchRouterTest() override { engine->removeSystem(&router); }

    void loadControls(const std::string& json) {
        addScene("S", json);
        load("S");
        // Thrown, not asserted: the test must not go on without its scene.
        if (!engine->scene())
            throw std::runtime_error("scene rejected: " + (errors.empty() ? "" : errors.front()));
        // One frame runs before the journal is cleared, so that nothing logged while the scene
        // starts counts as a result of the test.
        frames(1);
        journal().clear();
    }
    // The button calls of the frames run so far, in order.
    std::vector<std::string> calls() {
        // Finger events only queue their calls, so a frame must run before the journal shows them.
        // Each use of calls() therefore also advances the scene by one frame.
        frames(1);
        std::vector<std::string> out;
        // Keeps lines that start with "poke " and cuts those five characters: "poke Right.press"
        // becomes "Right.press". Clearing the journal afterwards makes the next calls() report
        // only newer ones.
        for (auto& line : journal())
            if (line.rfind("poke ", 0) == 0) out.push_back(line.substr(5));
        journal().clear();
        return out;
    }
    // Looks only under the object named "Canvas", and the button must exist there, since the
    // result is used unchecked.
    Button* buttonOf(const std::string& name) {
        return engine->scene()->findObject("Canvas/" + name)->get<Button>();
    }
    std::string hitName(float x, float y) {
        // An empty name stands for no hit, so tests can compare against "" instead of a null
        // pointer.
        Button* b = router.hitTest(x, y);
        return b ? b->object().name() : "";
    }
};

using Calls = std::vector<std::string>;

// A hold control and a tap control work at the same time, each following its own finger. Jump is
// never marked held, and its tap leaves Right untouched.
TEST_F(TouchRouterTest, HoldRightWhileAnotherFingerTapsJump) {
    loadControls(controls());
    router.fingerDown(1, 660, 540);
    EXPECT_EQ(calls(), Calls{"Right.press"});
    router.fingerDown(2, 1560, 540);
    router.fingerMove(2, 1565, 545);
    router.fingerUp(2, 1565, 545);
    EXPECT_EQ(calls(), Calls{"Jump.click"});
    EXPECT_TRUE(router.isHeld(*buttonOf("Right")));
    EXPECT_TRUE(buttonOf("Right")->held);
    EXPECT_FALSE(buttonOf("Jump")->held);
    router.fingerUp(1, 660, 540);
    // Lifting a finger over a hold control gives both calls, the release first and then the click.
    EXPECT_EQ(calls(), (Calls{"Right.release", "Right.click"}));
    EXPECT_TRUE(router.heldButtons().empty());
}

TEST_F(TouchRouterTest, PressesRunBeforeTheTicksOfTheNextFrame) {
    loadControls(controls());
    router.fingerDown(1, 360, 540);
    // The press is queued by fingerDown, not run inside it, so the journal is still empty here.
    EXPECT_TRUE(journal().empty());
    // Uses frames() rather than calls(), which would filter out the tick lines that the press has
    // to come before.
    frames(1);
    ASSERT_FALSE(journal().empty());
    EXPECT_EQ(journal().front(), "poke Left.press");
}

TEST_F(TouchRouterTest, SlidingFromLeftOntoRightSwapsTheHeldControl) {
    loadControls(controls());
    router.fingerDown(1, 360, 540);
    // x 500 lies in the gap between Left's edge at 460 and Right's at 560. Leaving a hold control
    // for empty space does not release it; reaching another hold control does.
    router.fingerMove(1, 500, 540);  // between the two: Left stays held
    EXPECT_EQ(calls(), Calls{"Left.press"});
    router.fingerMove(1, 660, 540);
    EXPECT_EQ(calls(), (Calls{"Left.release", "Right.press"}));
    EXPECT_EQ(router.heldButtons(), std::vector<Button*>{buttonOf("Right")});
    // x 900 is past Right's edge at 760 and short of Jump's at 1460, so the release comes without
    // a click.
    router.fingerUp(1, 900, 540);  // lifted off the button: no click
    EXPECT_EQ(calls(), Calls{"Right.release"});
}

TEST_F(TouchRouterTest, TapControlsKeepTheirFingerAndClickOnlyWhenLiftedOverThem) {
    loadControls(controls());
    router.fingerDown(1, 1560, 540);
    router.fingerMove(1, 660, 540);  // across onto Right: a drag, not a press of Right
    router.fingerUp(1, 660, 540);
    EXPECT_EQ(calls(), Calls{});
    // A finger that lands on nothing picks up a hold control it slides onto.
    router.fingerDown(2, 100, 100);
    router.fingerMove(2, 360, 540);
    router.fingerMove(2, 1560, 540);
    router.fingerUp(2, 1560, 540);
    // Left was let go before any ticks saw it held: released a frame later.
    EXPECT_EQ(calls(), (Calls{"Left.press", "Jump.click"}));
    EXPECT_EQ(calls(), Calls{"Left.release"});
}

// Fingers that go down and up between two frames: a hold control counts as
// held for the ticks of one frame and lets go after them; a tap control
// clicks as ever.
TEST_F(TouchRouterTest, ATapQuickerThanAFrameHoldsForOneFrame) {
    enum What { Down, Move, Up };
    struct Event {
        What what;
        float x;
    };
    struct Case {
        const char* name;
        std::vector<Event> events;  // one finger, all before the next frame
        std::vector<Calls> frames;  // the calls of each frame after
        bool heldAfter;
    };
    const Case cases[] = {
        {"a tap on a hold control",
         {{Down, 360}, {Up, 360}},
         {{"Left.press"}, {"Left.release", "Left.click"}, {}},
         false},
        {"two taps in one frame are one",
         {{Down, 360}, {Up, 360}, {Down, 360}, {Up, 360}},
         {{"Left.press"}, {"Left.release", "Left.click"}, {}},
         false},
        {"let go and taken again: still held",
         {{Down, 360}, {Up, 360}, {Down, 360}},
         {{"Left.press"}, {}, {}},
         true},
        {"lifted off the control: no click",
         {{Down, 360}, {Move, 1000}, {Up, 1000}},
         {{"Left.press"}, {"Left.release"}, {}},
         false},
        {"slid onto the other run control",
         {{Down, 360}, {Move, 660}, {Up, 660}},
         {{"Left.press", "Right.press"}, {"Left.release", "Right.release", "Right.click"}, {}},
         false},
        {"a tap control clicks at once", {{Down, 1560}, {Up, 1560}}, {{"Jump.click"}, {}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loadControls(controls());
        for (const Event& e : c.events) {
            if (e.what == Down) router.fingerDown(1, e.x, 540);
            if (e.what == Move) router.fingerMove(1, e.x, 540);
            if (e.what == Up) router.fingerUp(1, e.x, 540);
        }
        for (const Calls& want : c.frames) EXPECT_EQ(calls(), want);
        EXPECT_EQ(!router.heldButtons().empty(), c.heldAfter);
        router.cancelAll();
    }
}

TEST_F(TouchRouterTest, TwoFingersOnOneButtonReleaseItWhenTheLastLetsGo) {
    loadControls(controls());
    router.fingerDown(1, 660, 540);
    // (700, 600) is also inside Right, which spans x 560..760 and y 440..640. The second finger
    // adds no second press, and lifting the first gives neither release nor click.
    router.fingerDown(2, 700, 600);
    router.fingerUp(1, 660, 540);
    EXPECT_EQ(calls(), Calls{"Right.press"});
    EXPECT_TRUE(router.isHeld(*buttonOf("Right")));
    router.fingerUp(2, 700, 600);
    EXPECT_EQ(calls(), (Calls{"Right.release", "Right.click"}));
}

TEST_F(TouchRouterTest, MouseIsOneMoreFinger) {
    loadControls(controls());
    router.fingerDown(TouchRouter::kMouse, 360, 540);
    router.fingerDown(7, 660, 540);
    router.fingerUp(TouchRouter::kMouse, 360, 540);
    router.fingerUp(7, 660, 540);
    EXPECT_EQ(calls(), (Calls{"Left.press", "Right.press"}));
    EXPECT_EQ(calls(), (Calls{"Left.release", "Left.click", "Right.release", "Right.click"}));
}

TEST_F(TouchRouterTest, HidingAHeldControlReleasesIt) {
    loadControls(controls());
    router.fingerDown(1, 660, 540);
    router.fingerDown(2, 700, 540);
    EXPECT_EQ(calls(), Calls{"Right.press"});
    buttonOf("Right")->object().hide();
    // Without this extra frame the release would not be queued yet when calls() runs its own.
    frames(1);  // seen after this frame's ticks, released before the next one's
    EXPECT_EQ(calls(), Calls{"Right.release"});  // once, for both fingers
    // Both fingers lost the button when it was hidden, so lifting them later adds nothing.
    router.fingerUp(1, 660, 540);
    router.fingerUp(2, 700, 540);
    EXPECT_EQ(calls(), Calls{});
}

TEST_F(TouchRouterTest, CancelReleasesEverythingWithoutClicks) {
    loadControls(controls());
    router.fingerDown(1, 660, 540);
    router.fingerDown(2, 1560, 540);
    router.cancelAll();
    router.fingerUp(2, 1560, 540);
    EXPECT_FALSE(buttonOf("Right")->held);
    EXPECT_EQ(calls(), Calls{"Right.press"});
    EXPECT_EQ(calls(), Calls{"Right.release"});
}

TEST_F(TouchRouterTest, SceneChangeForgetsHeldControlsWithoutCalls) {
    loadControls(controls());
    router.fingerDown(1, 660, 540);
    frames(1);
    // The new scene has the same layout, so the old finger is lifted exactly over the new Right,
    // which must not react to a press it never had.
    addScene("T", controls());
    load("T");
    // Drops the press delivered above along with anything logged by loading.
    journal().clear();
    router.fingerUp(1, 660, 540);
    EXPECT_EQ(calls(), Calls{});
    EXPECT_TRUE(router.heldButtons().empty());
}

TEST_F(TouchRouterTest, PaddingGrowsTheHitAreaWithTheCanvasScale) {
    // Pad sits at x 860..1060 on a 1920x1080 screen, with 40 reference pixels of padding.
    loadControls(R"({"objects": [)" + probes({"Pad"}) +
                 R"({"name": "Canvas", "components": [{"class": "Canvas"}], "children": [)" +
                 button("Pad", 0, 0, Tap, R"(, "touchPadding": 40)") + "]}]}");
    // Each x lies one pixel inside or outside the padded edge. At full size that edge is 1060 + 40
    // = 1100; at half scale Pad's right side is 480 + 50 = 530 and the edge 550.
    struct Case {
        ScreenSize screen;
        float x;
        bool hit;
    };
    const Case cases[] = {
        {{1920, 1080}, 1060 + 39, true},
        {{1920, 1080}, 1060 + 41, false},
        {{1920, 1080}, 860 - 39, true},
        {{960, 540}, 530 + 19, true},  // half scale: the padding is 20 pixels
        {{960, 540}, 530 + 21, false},
    };
    for (auto& c : cases) {
        router.setScreen(c.screen);
        // y is the middle of the screen, where Pad is centred, so only the horizontal edge
        // decides.
        EXPECT_EQ(hitName(c.x, c.screen.h / 2), c.hit ? "Pad" : "")
            << c.screen.w << "x" << c.screen.h << " at " << c.x;
    }
}

TEST_F(TouchRouterTest, TopmostLiveInteractableButtonWins) {
    // Under and Over share a place; Overlay's canvas is sorted above though it comes first.
    loadControls(R"({"objects": [)" + probes({"Under", "Over", "Side", "Top"}) +
                 R"({"name": "Overlay", "components": [{"class": "Canvas", "sortingOrder": 5}],
                      "children": [)" +
                 button("Top", 600, 0, Tap) + R"(]},
                    {"name": "Canvas", "components": [{"class": "Canvas"}], "children": [)" +
                 button("Under", 0, 0, Tap) + "," + button("Over", 0, 0, Tap) + "," +
                 button("Side", 600, 0, Tap) + "]}]}");
    Button* over = buttonOf("Over");
    EXPECT_EQ(hitName(960, 540), "Over");
    EXPECT_EQ(hitName(1560, 540), "Top");
    // A button that cannot be used is passed over rather than blocking the one beneath it, and the
    // same goes for a hidden one.
    over->interactable = false;
    EXPECT_EQ(hitName(960, 540), "Under");
    over->interactable = true;
    over->object().hide();
    EXPECT_EQ(hitName(960, 540), "Under");
    engine->scene()->findObject("Canvas/Under")->hide();
    EXPECT_EQ(hitName(960, 540), "");
    // With both buttons gone the finger lands on nothing, so the whole tap must stay silent.
    router.fingerDown(1, 960, 540);
    router.fingerUp(1, 960, 540);
    EXPECT_EQ(calls(), Calls{});
}

TEST_F(TouchRouterTest, BackKeyClicksTheTopmostMarkedControlAndFocusLossOnlyThePause) {
    // Pause is marked for both; Resume (on the pause menu, drawn on top)
    // answers the back key only.
    loadControls(R"({"objects": [)" + probes({"Pause", "Resume"}) +
                 R"({"name": "Canvas", "components": [{"class": "Canvas"}], "children": [)" +
                 button("Pause", 600, 0, Tap, R"(, "backKey": true, "focusLoss": true)") + "," +
                 button("Resume", 0, 0, Tap, R"(, "backKey": true)") + "]}]}");
    EXPECT_TRUE(clickBackControl(*engine));
    EXPECT_EQ(calls(), Calls{"Resume.click"});
    EXPECT_TRUE(clickBackControl(*engine, /*focusLoss=*/true));
    EXPECT_EQ(calls(), Calls{"Pause.click"}) << "losing focus never resumes";
    buttonOf("Resume")->object().hide();
    EXPECT_TRUE(clickBackControl(*engine));
    EXPECT_EQ(calls(), Calls{"Pause.click"});
    buttonOf("Pause")->interactable = false;
    EXPECT_FALSE(clickBackControl(*engine));
    EXPECT_FALSE(clickBackControl(*engine, true));
}

}  // namespace
}  // namespace fh::test
