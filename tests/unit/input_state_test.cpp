// The player's input as the game reads it: the horizontal axis and the
// attack key's press edge.
#include "platform/input/input.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace fh {
namespace {

// Each row feeds one set of held keys and one pad value. Left and A count as -1, Right and D as
// +1, opposite sides cancel, and two keys for the same side still give -1. The pad value passes
// through only while no direction key is held: Left with D gives 0 even with the pad at 0.6, so
// the choice rests on the held keys and not on whether their sum is zero.
TEST(InputState, HorizontalAxis) {
    struct Case {
        const char* name;
        std::vector<Key> held;
        float pad;
        float want;
    };
    const Case cases[] = {
        {"neither", {}, 0, 0},
        {"Left", {Key::Left}, 0, -1},
        {"Right", {Key::Right}, 0, 1},
        {"both", {Key::Left, Key::Right}, 0, 0},
        {"A", {Key::A}, 0, -1},
        {"D", {Key::D}, 0, 1},
        {"A and Right", {Key::A, Key::Right}, 0, 0},
        {"Left and A", {Key::Left, Key::A}, 0, -1},
        {"pad alone", {}, 0.6f, 0.6f},
        {"keys win over the pad", {Key::Right}, -0.6f, 1},
        {"both keys still win over the pad", {Key::Left, Key::D}, 0.6f, 0},
        {"jump keys are no direction", {Key::Space, Key::Up}, -0.3f, -0.3f},
    };
    for (auto& c : cases) {
        InputState in;
        for (Key k : c.held) in.setKey(k, true);
        in.setPadAxis(c.pad);
        in.beginFrame();
        EXPECT_EQ(in.horizontal(), c.want) << c.name;
    }
}

TEST(InputState, AttackKeyHeldForSeveralFramesIsOnePress) {
    InputState in;
    in.setKey(Key::E, true);
    std::vector<bool> seen;
    for (int frame = 0; frame < 4; ++frame) {
        // The third frame sends the same key down again with no release between, which must not
        // make a second edge.
        if (frame == 2) in.setKey(Key::E, true);  // key repeat while held
        in.beginFrame();
        seen.push_back(in.attackPressed());
    }
    EXPECT_EQ(seen, (std::vector<bool>{true, false, false, false}));

    // Let go and pressed again: a new press.
    in.setKey(Key::E, false);
    // The release gets a frame of its own here, so the next key-down is a new edge.
    in.beginFrame();
    EXPECT_FALSE(in.attackPressed());
    in.setKey(Key::E, true);
    in.beginFrame();
    EXPECT_TRUE(in.attackPressed());
}

// The key is already up when the frame begins, so the press has to be remembered apart from the
// held state. The pad's press in the same gap joins the key's: one frame reports an attack and the
// next does not.
TEST(InputState, ATapShorterThanAFrameStillCounts) {
    InputState in;
    in.setKey(Key::E, true);
    in.setKey(Key::E, false);
    in.pressPadAttack();
    in.beginFrame();
    EXPECT_TRUE(in.attackPressed());
    EXPECT_FALSE(in.held(Key::E));
    in.beginFrame();
    EXPECT_FALSE(in.attackPressed());
}

TEST(InputState, AJumpTapShorterThanAFrameJumpsForOneFrame) {
    InputState in;
    in.setKey(Key::Space, true);
    in.setKey(Key::Space, false);
    in.beginFrame();
    EXPECT_TRUE(in.jumpHeld());
    in.beginFrame();
    EXPECT_FALSE(in.jumpHeld());
}

// Presses that begin and end between two frames count in the frame after,
// and only there; a push held over a frame and let go ends with it.
TEST(InputState, TapsBetweenTwoFramesCountInTheFrameAfter) {
    struct Case {
        const char* name;
        std::function<void(InputState&)> before;   // held while the first frame began
        std::function<void(InputState&)> between;  // before the frame after
        float axis;                                // in the frame after
        bool jump;                                 // in the frame after
        float axisLater;                           // in the frame after that
    };
    // The returned lambda copies its key, as `stick` below copies its list, because both run long
    // after the helper has returned.
    auto tapKey = [](Key k) {
        return [k](InputState& in) {
            in.setKey(k, true);
            in.setKey(k, false);
        };
    };
    auto stick = [](std::vector<float> xs) {
        return [xs](InputState& in) {
            for (float x : xs) in.setPadAxis(x);
        };
    };
    auto nothing = [](InputState&) {};
    // A tapped key joins the held ones for one frame: Right held (+1) with A tapped (-1) reads 0,
    // then 1 again. For the stick the farthest push of a flick counts, so -0.4, -0.9, -0.2, 0
    // reads -0.9. Easing off from a push that was already there is no flick: 1, then 0.5 and 0,
    // reads 0. A stick still held at the frame's start beats an earlier flick, so -1, 0, 0.5 reads
    // 0.5.
    const Case cases[] = {
        {"Left tapped", nothing, tapKey(Key::Left), -1, false, 0},
        {"D tapped", nothing, tapKey(Key::D), 1, false, 0},
        {"Right held, A tapped", [](InputState& in) { in.setKey(Key::Right, true); },
         tapKey(Key::A), 0, false, 1},
        {"Space tapped", nothing, tapKey(Key::Space), 0, true, 0},
        {"pad jump tapped", nothing,
         [](InputState& in) {
             in.setPadJump(true);
             in.setPadJump(false);
         },
         0, true, 0},
        {"stick flicked", nothing, stick({-0.4f, -0.9f, -0.2f, 0}), -0.9f, false, 0},
        {"stick let go after running", stick({1}), stick({0.5f, 0}), 0, false, 0},
        {"stick let go, then flicked back", stick({1}), stick({0, -0.6f, 0}), -0.6f, false, 0},
        {"stick flicked, then held", nothing, stick({-1, 0, 0.5f}), 0.5f, false, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputState in;
        c.before(in);
        in.beginFrame();
        c.between(in);
        in.beginFrame();
        EXPECT_EQ(in.horizontal(), c.axis);
        EXPECT_EQ(in.jumpHeld(), c.jump);
        // The third frame gets no new input, so whatever the tap left behind would show here.
        in.beginFrame();
        EXPECT_EQ(in.horizontal(), c.axisLater);
        EXPECT_FALSE(in.jumpHeld());
    }
}

TEST(InputState, JumpIsHeldByAnyJumpKeyOrThePad) {
    // A fresh state for each key keeps one key from holding the jump for another. No frame is
    // begun, so the answer follows the key at once, and a released key leaves no jump behind
    // before the next beginFrame.
    for (Key k : {Key::Space, Key::Up, Key::W}) {
        InputState in;
        in.setKey(k, true);
        EXPECT_TRUE(in.jumpHeld());
        in.setKey(k, false);
        EXPECT_FALSE(in.jumpHeld());
    }
    InputState in;
    in.setPadJump(true);
    EXPECT_TRUE(in.jumpHeld());
}

}  // namespace
}  // namespace fh
