// The player's input as the game reads it: the horizontal axis and the
// attack key's press edge.
#include "platform/input/input.h"

#include <gtest/gtest.h>

#include <vector>

namespace fh {
namespace {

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
        if (frame == 2) in.setKey(Key::E, true);  // key repeat while held
        in.beginFrame();
        seen.push_back(in.attackPressed());
    }
    EXPECT_EQ(seen, (std::vector<bool>{true, false, false, false}));

    // Let go and pressed again: a new press.
    in.setKey(Key::E, false);
    in.beginFrame();
    EXPECT_FALSE(in.attackPressed());
    in.setKey(Key::E, true);
    in.beginFrame();
    EXPECT_TRUE(in.attackPressed());
}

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

TEST(InputState, JumpIsHeldByAnyJumpKeyOrThePad) {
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
