// Sprites: one draw call per run of one atlas however many there are,
// off-screen ones skipped, sortingOrder before scene order, pivot and size,
// and a missing region drawn magenta and reported once, never a crash.
#include <gtest/gtest.h>

#include "platform/core/scene.h"
#include "platform/render/drawables.h"
#include "platform/sdl/render/renderer.h"
#include "render_fixture.h"

namespace fh {
namespace {

using test::solidPicture;

// Draws world sprites through a camera offscreen and checks both the pixels and the frame's
// counters. SetUp builds the atlas "test" and a renderer on it; level() puts a fixed camera before
// the objects that sprite() writes as text, so world positions turn into pixels by simple sums.
// The tests about atlas choice make a renderer of their own, because they need another set of
// atlases. These renderers write to the same list of reports as the fixture's.
constexpr SDL_Color kSky{51, 77, 128, 255}, kRed{220, 0, 0, 255}, kBlue{0, 0, 220, 255};

class RenderSprites : public test::RenderTest {
protected:
    void SetUp() override {
        atlas::Image footed = solidPicture(100, 200, {220, 0, 0, 255});
        test::makeGeneratedDir(dir.path(), {{"red", solidPicture(100, 100, {220, 0, 0, 255})},
                                            {"blue", solidPicture(100, 100, {0, 0, 220, 255})},
                                            {"feet/tall", footed}});
        // A picture whose pivot is its bottom middle, as feet want.
        test::writeBytes((dir.path() / "sources/feet/atlas.json").string(),
                         R"({"pivot": [0.5, 0], "pixelsPerUnit": 50})");
        atlas::Atlas a;
        std::string error;
        ASSERT_TRUE(atlas::buildAtlas((dir.path() / "sources").string(), {}, a, error)) << error;
        ASSERT_TRUE(atlas::writeAtlas(a, (dir.path() / "atlas/test.png").string(),
                                      (dir.path() / "atlas/test.json").string(), error));
        startRenderer();
    }
    // Camera at the origin, 10 units tall: 72 pixels a unit.
    std::unique_ptr<Scene> level(const std::string& objects) {
        return scenes.fromText(R"({"objects": [{"name": "Camera", "pos": [0, 0, -10],
            "components": [{"class": "Camera", "background": [0.2, 0.3, 0.5]}]}, )" +
                               objects + "]}");
    }
};

std::string sprite(const std::string& name, float x, float y, const std::string& extra = "") {
    return R"({"name": ")" + name + R"(", "pos": [)" + std::to_string(x) + ", " +
           std::to_string(y) + R"(], "components": [{"class": "SpriteRenderer", )" + extra + "}]}";
}

TEST_F(RenderSprites, ManySpritesOfOneAtlasAreOneBatchAndOffScreenOnesAreSkipped) {
    std::string objects;
    for (int i = 0; i < 2000; ++i)
        objects += sprite("S" + std::to_string(i), -8 + (i % 100) * 0.16f, -4 + (i / 100) * 0.4f,
                          i % 2 ? R"("sprite": "red")" : R"("sprite": "blue")") +
                   ",";
    for (int i = 0; i < 500; ++i)
        objects += sprite("Far" + std::to_string(i), 100 + i, 0, R"("sprite": "red")") + ",";
    objects.pop_back();
    auto scene = level(objects);
    ASSERT_TRUE(scene);
    // On a GPU one call draws them all; copied pixel for pixel, each is a copy.
    const std::pair<RenderSettings::Backend, int> backends[] = {
        {RenderSettings::Backend::Batched, 1}, {RenderSettings::Backend::Blits, 2000}};
    for (auto [backend, calls] : backends) {
        RenderSettings s = settings(dir.path());
        s.backend = backend;
        renderer = std::make_unique<Renderer>(screen.renderer(), s);
        renderer->draw(*scene, 1280, 720);
        const FrameStats& f = renderer->lastFrame();
        EXPECT_EQ(f.drawCalls, calls);
        EXPECT_EQ(f.shapes, 2000);
        EXPECT_EQ(f.culled, 500);
    }
}

TEST_F(RenderSprites, SortingOrderThenSceneOrderPivotAndSize) {
    auto scene = level(sprite("Top", 0, 0, R"("sprite": "red", "sortingOrder": 1)") + "," +
                       sprite("Under", 0, 0, R"("sprite": "blue")") + "," +
                       // Scene order among equals: the later one is on top.
                       sprite("First", -3, 0, R"("sprite": "red")") + "," +
                       sprite("Second", -3, 0, R"("sprite": "blue")") + "," +
                       // 100x200 px at 50 px a unit: 2 x 4 units standing on its position.
                       sprite("Feet", 4, -1, R"("sprite": "feet/tall")") + "," +
                       // One side given: the picture keeps its shape (1 x 1 here, not 3 x 1).
                       sprite("Sized", -6, 2, R"("sprite": "blue", "size": [0, 1])"));
    ASSERT_TRUE(scene);
    renderer->draw(*scene, 1280, 720);
    auto px = [&](float wx, float wy) {
        // World y grows upward and pixel rows downward, hence the minus; the camera's centre is
        // pixel (640, 360).
        return screen.pixel(static_cast<int>(640 + wx * 72), static_cast<int>(360 - wy * 72));
    };
    EXPECT_TRUE(test::near(px(0, 0), kRed));
    EXPECT_TRUE(test::near(px(-3, 0), kBlue));
    EXPECT_TRUE(test::near(px(4, -0.9f), kRed)) << "just above its feet";
    EXPECT_TRUE(test::near(px(4, 2.9f), kRed)) << "near its head";
    EXPECT_TRUE(test::near(px(4, -1.1f), kSky)) << "below its pivot";
    // "Sized" is 1 unit wide around x = -6, so its left edge is at -6.5, between these two probes.
    // At 3 units wide it would also cover the second.
    EXPECT_TRUE(test::near(px(-6.4f, 2), kBlue));
    EXPECT_TRUE(test::near(px(-6.6f, 2), kSky));
}

TEST_F(RenderSprites, MissingRegionIsMagentaAndReportedOnce) {
    auto scene = level(sprite("Lost", 0, 0, R"("sprite": "heroes/none")") + "," +
                       sprite("AlsoLost", 3, 0, R"("sprite": "heroes/none")"));
    ASSERT_TRUE(scene);
    for (int i = 0; i < 3; ++i) renderer->draw(*scene, 1280, 720);
    // Two sprites over three frames meet the missing region six times, yet there is one message.
    EXPECT_EQ(reports, std::vector<std::string>{"missing atlas region \"heroes/none\""});
    EXPECT_TRUE(test::near(screen.pixel(640, 360), {255, 0, 255, 255}));
    EXPECT_TRUE(test::near(screen.pixel(640 + 3 * 72, 360), {255, 0, 255, 255}));
}

TEST_F(RenderSprites, DrawnArtReplacesThePlaceholderOfTheSameName) {
    // Atlas "test" (from SetUp) has red, blue and feet/tall.
    auto atlasOf = [&](const std::string& name, SDL_Color c) {
        std::filesystem::path src = dir.path() / ("src-" + name);
        std::string error;
        std::filesystem::create_directories(src);
        ASSERT_TRUE(atlas::savePng((src / "red.png").string(),
                                   solidPicture(10, 10, {c.r, c.g, c.b, 255}), error));
        atlas::Atlas a;
        ASSERT_TRUE(atlas::buildAtlas(src.string(), {}, a, error)) << error;
        ASSERT_TRUE(atlas::writeAtlas(a, (dir.path() / "atlas" / (name + ".png")).string(),
                                      (dir.path() / "atlas" / (name + ".json")).string(), error));
    };
    atlasOf("aaa", {0, 250, 0, 255});            // before "test" by name, so it wins...
    atlasOf("placeholder", {250, 250, 0, 255});  // ...while the placeholder always loses
    Renderer r(screen.renderer(), settings(dir.path()));
    auto scene = level(sprite("Red", 0, 0, R"("sprite": "red")"));
    ASSERT_TRUE(scene);
    r.draw(*scene, 1280, 720);
    EXPECT_TRUE(test::near(screen.pixel(640, 360), {0, 250, 0, 255}));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("\"red\" is in two atlases"), std::string::npos) << reports[0];
    EXPECT_NE(reports[0].find("test.json loses"), std::string::npos) << reports[0];
}

TEST_F(RenderSprites, NoAtlasesAtAllStillDraws) {
    Renderer bare(screen.renderer(), settings(dir.path() / "nothing here"));
    auto scene = level(sprite("Lost", 0, 0, R"("sprite": "red")"));
    ASSERT_TRUE(scene);
    bare.draw(*scene, 1280, 720);
    EXPECT_TRUE(test::near(screen.pixel(640, 360), {255, 0, 255, 255}));
    EXPECT_GE(reports.size(), 2u);  // the folder, and the region
}

}  // namespace
}  // namespace fh
