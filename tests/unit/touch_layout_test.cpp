// The touch layout's rules: a button keeps to its half of the narrowest
// screen and the safe margin, overlaps are seen, a stored place that is
// damaged falls back to the scene's, left-handed mirrors; and the controls
// page shows the level's own buttons where the level has them.
#include <gtest/gtest.h>

#include "content_scene.h"
#include "platform/audio/sound_source.h"
#include "platform/store/prefs.h"
#include "platform/ui/layout.h"
#include "platform/ui/touch_layout.h"
#include "platform/ui/touch_slot.h"
#include "platform/ui/widgets.h"

namespace fh::test {
namespace {

TouchPlace at(float ax, float ay, float x, float y, float w = 200, float scale = 1) {
    TouchPlace p;
    p.anchor = {ax, ay, 0};
    p.offset = {x, y, 0};
    p.size = {w, w, 0};
    p.scale = scale;
    return p;
}

TEST(TouchLayout, APlaceIsKeptToItsHalfAndTheMargin) {
    TouchLimits l;  // 1440 x 1080, margin 24
    struct Case {
        const char* what;
        TouchPlace in;
        float x, y, scale;
    } cases[] = {
        {"inside stays", at(0, 0, 300, 300), 300, 300, 1},
        {"past the left edge", at(0, 0, -50, 300), 124, 300, 1},
        {"past the middle", at(0, 0, 900, 300), 620, 300, 1},
        {"past the bottom", at(0, 0, 300, 0), 300, 124, 1},
        {"past the top", at(0, 0, 300, 2000), 300, 956, 1},
        {"right corner, past its edge", at(1, 0, 80, 300), -124, 300, 1},
        {"top corner, past the top", at(1, 1, -300, 50), -300, -124, 1},
        {"too big", at(0, 0, 300, 300, 200, 3), 300, 300, 1.6f},
        {"too big for the corner", at(0, 0, 100, 100, 200, 3), 184, 184, 1.6f},
        {"too small", at(0, 0, 300, 300, 200, 0.2f), 300, 300, 0.7f},
    };
    for (const Case& c : cases) {
        TouchPlace p = keptInside(c.in, l);
        EXPECT_FLOAT_EQ(p.offset.x, c.x) << c.what;
        EXPECT_FLOAT_EQ(p.offset.y, c.y) << c.what;
        EXPECT_FLOAT_EQ(p.scale, c.scale) << c.what;
    }
}

TEST(TouchLayout, OverlapIsSeenOnTheNarrowestScreen) {
    TouchLimits l;
    EXPECT_TRUE(overlap(at(0, 0, 300, 300), at(0, 0, 450, 300), l));
    EXPECT_FALSE(overlap(at(0, 0, 300, 300), at(0, 0, 501, 300), l));
    // A bigger button reaches its neighbour.
    EXPECT_TRUE(overlap(at(0, 0, 300, 300, 200, 1.1f), at(0, 0, 501, 300), l));
    // Opposite corners at the middle of a 4:3 screen meet; kept inside they never do.
    EXPECT_TRUE(overlap(at(0, 0, 700, 300), at(1, 0, -700, 300), l));
    EXPECT_FALSE(overlap(keptInside(at(0, 0, 700, 300), l), keptInside(at(1, 0, -700, 300), l), l));
}

TEST(TouchLayout, StoredPlacesRoundTripAndDamageFallsBack) {
    Prefs prefs;
    TouchPlace scene = at(1, 0, -150, 150, 210);
    EXPECT_EQ(storedPlace(prefs, "jump", scene), scene);
    storePlace(prefs, "jump", at(1, 0, -420.4f, 405, 210, 1.2f));
    EXPECT_EQ(prefs.text("controls.jump", ""), "1 0 -420 405 1.2");
    EXPECT_EQ(storedPlace(prefs, "jump", scene), at(1, 0, -420, 405, 210, 1.2f));
    for (const char* bad : {"", "1 0 -420", "x y z w v", "1 0 nan 4 1"}) {
        prefs.set("controls.jump", bad);
        EXPECT_EQ(storedPlace(prefs, "jump", scene), scene) << bad;
    }
    // A value edited by hand is pulled into what a layout may be.
    prefs.set("controls.jump", "0.7 -3 -5000 99999 9");
    TouchPlace p = storedPlace(prefs, "jump", scene);
    EXPECT_EQ(p.anchor.x, 1);
    EXPECT_EQ(p.anchor.y, 0);
    EXPECT_FLOAT_EQ(p.scale, 1.6f);
    EXPECT_FLOAT_EQ(p.offset.x, -(720 - 168));
    EXPECT_EQ(mirrored(at(1, 0, -150, 150)), at(0, 0, 150, 150));
    prefs.set("controls.opacity", "10");
    EXPECT_FLOAT_EQ(touchOpacity(prefs), 0.3f);
    resetTouchLayout(prefs);
    EXPECT_TRUE(prefs.entries().empty());
}

TEST(DisplayArea, FitFillsTheWindowIntegerKeepsWholeMultiples) {
    struct Case {
        int w, h;
        bool integer;
        ScreenRect want;
    } cases[] = {
        {1920, 1080, false, {0, 0, 1920, 1080}}, {1920, 1080, true, {320, 180, 1280, 720}},
        {2560, 1440, true, {0, 0, 2560, 1440}},  {2800, 1500, true, {120, 30, 2560, 1440}},
        {1000, 600, true, {0, 0, 1000, 600}},  // smaller than one multiple: fitted
    };
    for (const Case& c : cases) {
        ScreenRect r = gameArea(c.w, c.h, c.integer);
        EXPECT_EQ(r.x, c.want.x) << c.w << "x" << c.h;
        EXPECT_EQ(r.y, c.want.y) << c.w << "x" << c.h;
        EXPECT_EQ(r.w, c.want.w) << c.w << "x" << c.h;
        EXPECT_EQ(r.h, c.want.h) << c.w << "x" << c.h;
    }
}

TEST(GroupVolume, TheSlidersScaleMusicAndEffectsApart) {
    Prefs prefs;
    EXPECT_EQ(groupVolume(prefs, true), 1);
    EXPECT_EQ(groupVolume(prefs, false), 1);
    prefs.set("music", "40");
    prefs.set("effects", "250");
    EXPECT_FLOAT_EQ(groupVolume(prefs, true), 0.4f);
    EXPECT_EQ(groupVolume(prefs, false), 1);
    prefs.set("effects", "-3");
    EXPECT_EQ(groupVolume(prefs, false), 0);
}

class controlsPage : public ContentScene {};

// The page's pictures start where the level's buttons are, the same size:
// what the player arranges is what they will play with.
TEST_F(controlsPage, ItsButtonsAreTheLevelsButtons) {
    ASSERT_TRUE(load("Levele1")) << error();
    const char* names[] = {"LeftButton",   "RightButton",  "JumpButton",
                           "AttackButton", "PotionButton", "PauseButton"};
    int slots = 0;
    for (const char* name : names) {
        SceneObject* play = object(std::string("Hud/PlayPanel/") + name);
        SceneObject* preview = object(std::string("Preview") + name);
        ASSERT_TRUE(play && preview) << name;
        auto *a = play->get<UiRect>(), *b = preview->get<UiRect>();
        ASSERT_TRUE(a && b) << name;
        EXPECT_EQ(a->anchor, b->anchor) << name;
        EXPECT_EQ(a->size, b->size) << name;
        EXPECT_EQ(play->localPosition(), preview->localPosition()) << name;
        auto *s = play->get<TouchSlot>(), *t = preview->get<TouchSlot>();
        ASSERT_TRUE(s && t) << name;
        EXPECT_EQ(s->slot, t->slot) << name;
        EXPECT_TRUE(s->hideForKeys && !s->draggable) << name;
        EXPECT_TRUE(t->draggable) << name;
        ++slots;
    }
    EXPECT_EQ(slots, 6);
}

}  // namespace
}  // namespace fh::test
