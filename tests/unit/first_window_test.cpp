// The first window's size and place for displays of every shape: the game's
// own size where it fits, else the usable area less a margin in the game's
// shape (but not below the smallest window), centred, never larger than the
// area; and how far the player may shrink it.
#include <gtest/gtest.h>

#include "platform/sdl/first_window.h"

namespace fh::test {
namespace {

struct Case {
    const char* name;
    WindowRect usable;
    WindowRect want;
};

TEST(FirstWindow, FitsTheUsableAreaOfEveryDisplay) {
    const Case cases[] = {
        {"larger", {0, 0, 1920, 1080}, {320, 180, 1280, 720}},
        {"exact", {0, 0, 1280, 720}, {0, 0, 1280, 720}},
        {"with a taskbar", {0, 0, 1280, 690}, {88, 34, 1104, 621}},
        {"smaller, wide", {0, 0, 1170, 540}, {153, 27, 864, 486}},
        {"portrait", {0, 0, 540, 1170}, {27, 448, 486, 273}},
        {"the margin would leave it too small", {0, 0, 500, 300}, {10, 15, 480, 270}},
        {"low and wide", {0, 0, 1000, 280}, {260, 5, 480, 270}},
        {"smaller than the smallest window", {0, 0, 400, 300}, {0, 37, 400, 225}},
        {"tiny", {0, 0, 160, 90}, {0, 0, 160, 90}},
        {"a pixel", {0, 0, 1, 1}, {0, 0, 1, 1}},
        {"second display", {1920, 40, 1170, 540}, {2073, 67, 864, 486}},
        {"unknown display", {0, 0, 0, 0}, {0, 0, 1280, 720}},
    };
    for (const Case& c : cases) {
        WindowRect r = firstWindowRect(1280, 720, c.usable);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(r.x, c.want.x);
        EXPECT_EQ(r.y, c.want.y);
        EXPECT_EQ(r.w, c.want.w);
        EXPECT_EQ(r.h, c.want.h);
        if (c.usable.w > 0) {
            EXPECT_LE(r.w, c.usable.w);
            EXPECT_LE(r.h, c.usable.h);
            EXPECT_GE(r.x, c.usable.x);
            EXPECT_GE(r.y, c.usable.y);
            EXPECT_LE(r.x + r.w, c.usable.x + c.usable.w);
            EXPECT_LE(r.y + r.h, c.usable.y + c.usable.h);
        }
    }
}

// Once the window manager tells its frame (here a 20-pixel title bar and
// edges of 1 and 5), the frame is kept inside the area too.
TEST(FirstWindow, KeepsTheWindowManagersFrameInsideTheArea) {
    const WindowBorders frame{20, 1, 5, 1};
    const Case cases[] = {
        {"larger", {0, 0, 1920, 1080}, {320, 187, 1280, 720}},
        {"exact: the title bar would push it off", {0, 0, 1280, 720}, {84, 55, 1111, 625}},
        {"smaller, wide", {0, 0, 1170, 540}, {173, 46, 823, 463}},
        {"a frame larger than the area is ignored", {0, 0, 20, 10}, {1, 0, 17, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WindowRect r = firstWindowRect(1280, 720, c.usable, frame);
        EXPECT_EQ(r.x, c.want.x);
        EXPECT_EQ(r.y, c.want.y);
        EXPECT_EQ(r.w, c.want.w);
        EXPECT_EQ(r.h, c.want.h);
    }
    // Where it stands: inside with its frame, or past an edge.
    const WindowRect screen{0, 0, 1280, 720};
    EXPECT_TRUE(frameInside({84, 55, 1111, 625}, frame, screen));
    EXPECT_TRUE(frameInside({1, 20, 1278, 695}, frame, screen));
    EXPECT_FALSE(frameInside({0, 0, 1280, 720}, frame, screen));   // no room for the title bar
    EXPECT_FALSE(frameInside({1, 20, 1278, 696}, frame, screen));  // the bottom edge off by one
    EXPECT_TRUE(frameInside({0, 0, 1280, 720}, {}, screen));
}

TEST(FirstWindow, ShrinksToTheSmallestWindowOrTheFirstWhereThatIsSmaller) {
    struct Size {
        const char* name;
        WindowRect first;
        int w, h;
    };
    const Size cases[] = {
        {"the game's own size", {0, 0, 1280, 720}, 480, 270},
        {"fitted to a phone", {153, 27, 864, 486}, 480, 270},
        {"a screen smaller than that", {0, 0, 160, 90}, 160, 90},
    };
    for (const Size& c : cases) {
        SCOPED_TRACE(c.name);
        WindowRect least = minimumWindowSize(1280, 720, c.first);
        EXPECT_EQ(least.w, c.w);
        EXPECT_EQ(least.h, c.h);
    }
}

}  // namespace
}  // namespace fh::test
