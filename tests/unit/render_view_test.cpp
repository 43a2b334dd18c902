// Where the world and the controls land on screens of different shapes: the
// camera shows a fixed height and more width on wider screens; controls
// anchored to an edge stay at that edge.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/drawables.h"
#include "platform/sdl/render/view.h"
#include "platform/ui/layout.h"
#include "render_fixture.h"

namespace fh {
namespace {

struct Screen {
    const char* name;
    int w, h;
};
const Screen kScreens[] = {{"4:3", 1024, 768}, {"16:9", 1280, 720}, {"21:9", 2520, 1080}};

void expectAt(SDL_FPoint got, float x, float y) {
    EXPECT_NEAR(got.x, x, 0.01f);
    EXPECT_NEAR(got.y, y, 0.01f);
}

TEST(RenderView, CameraShowsItsHeightAndTheScreensWidth) {
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(s.name);
        float w = static_cast<float>(s.w), h = static_cast<float>(s.h), aspect = w / h;
        View v({3, 2}, 10, 0, s.w, s.h);
        EXPECT_NEAR(v.worldWidth(), 10 * aspect, 1e-4f);
        expectAt(v.toScreen({3, 2}), w / 2, h / 2);           // the camera is the centre
        expectAt(v.toScreen({3, 7}), w / 2, 0);               // height/2 above: the top edge
        expectAt(v.toScreen({3, -3}), w / 2, h);              // and below: the bottom edge
        expectAt(v.toScreen({3 - 5 * aspect, 2}), 0, h / 2);  // the width follows the aspect
        expectAt(v.toScreen({3 + 5 * aspect, 7}), w, 0);
        WorldBox box = v.visible();
        EXPECT_NEAR(box.minX, 3 - 5 * aspect, 1e-3f);
        EXPECT_NEAR(box.maxY, 7, 1e-3f);
        // The affine form agrees with the point mapping, and back again.
        Affine m = v.worldToScreen();
        Vec2 p = m.apply(4.5f, -1);
        expectAt({p.x, p.y}, v.toScreen({4.5f, -1}).x, v.toScreen({4.5f, -1}).y);
        Vec2 back = v.toWorld(v.toScreen({4.5f, -1}));
        EXPECT_NEAR(back.x, 4.5f, 1e-4f);
        EXPECT_NEAR(back.y, -1, 1e-4f);
    }
}

TEST(RenderView, TurnedCameraTurnsTheView) {
    // Turned a quarter to the left: the world's -x is the screen's up.
    View v({0, 0}, 10, 90, 1280, 720);
    expectAt(v.toScreen({-5, 0}), 640, 0);
    expectAt(v.toScreen({0, 5}), 640 + 360, 360);
    WorldBox box = v.visible();
    EXPECT_NEAR(box.maxY - box.minY, 10 * 1280.0f / 720, 1e-3f);
}

TEST(RenderView, MainCameraIsTheFirstLiveEnabledMainOne) {
    test::RenderScenes scenes;
    auto scene = scenes.fromText(R"({"objects": [
        {"name": "Off", "shown": false, "components": [{"class": "Camera"}]},
        {"name": "Side", "components": [{"class": "Camera", "main": false}]},
        {"name": "Disabled", "components": [{"class": "Camera", "enabled": false}]},
        {"name": "Main", "components": [{"class": "Camera"}]},
        {"name": "Later", "components": [{"class": "Camera"}]}]})");
    ASSERT_TRUE(scene);
    Camera* c = mainCamera(*scene);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->object().name(), "Main");
}

TEST(RenderView, AnchoredControlsStayAtTheirEdges) {
    test::RenderScenes scenes;
    // 200x100 reference pixels, 20 in from the anchored corner or edge.
    auto scene = scenes.fromText(R"({"objects": [{"name": "Hud",
        "components": [{"class": "Canvas"}], "children": [
        {"name": "Left", "pos": [120, 0], "components": [{"class": "UiRect", "anchor": [0, 0.5], "size": [200, 100]}]},
        {"name": "TopRight", "pos": [-120, -70], "components": [{"class": "UiRect", "anchor": [1, 1], "size": [200, 100]}]},
        {"name": "Bottom", "pos": [0, 70], "components": [{"class": "UiRect", "anchor": [0.5, 0], "size": [200, 100]}]}
        ]}]})");
    ASSERT_TRUE(scene);
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(s.name);
        ScreenSize screen{static_cast<float>(s.w), static_cast<float>(s.h)};
        float k = screen.h / 1080;  // the canvas scales with the height
        ScreenRect left = controlRect(*scene->findObject("Left"), screen);
        EXPECT_NEAR(left.x, 20 * k, 0.01f);
        EXPECT_NEAR(left.cy(), screen.h / 2, 0.01f);
        EXPECT_NEAR(left.w, 200 * k, 0.01f);
        ScreenRect tr = controlRect(*scene->findObject("TopRight"), screen);
        EXPECT_NEAR(tr.x + tr.w, screen.w - 20 * k, 0.01f);
        EXPECT_NEAR(tr.y, 20 * k, 0.01f);
        ScreenRect bottom = controlRect(*scene->findObject("Bottom"), screen);
        EXPECT_NEAR(bottom.cx(), screen.w / 2, 0.01f);
        EXPECT_NEAR(bottom.y + bottom.h, screen.h - 20 * k, 0.01f);
    }
}

}  // namespace
}  // namespace fh
