// The offscreen picture of the fixture level (tests/fixtures/RenderSample):
// the camera's background, sprites where the camera puts them (one
// mirrored), the magenta box of a missing region, the HUD's label, button
// and slider, and the same pixels on every run.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "platform/core/scene.h"
#include "platform/sdl/render/renderer.h"
#include "platform/sdl/render/screenshot.h"
#include "render_fixture.h"

namespace fh {
namespace {

using atlas::Image;
using atlas::Rgba;
using test::solidPicture;

class RenderScreenshot : public test::RenderTest {
protected:
    void SetUp() override {
        // Plain colours for the regions the fixture uses; the enemy is green
        // on its left half and blue on its right, to see the mirroring.
        Image enemy = solidPicture(80, 140, {0, 200, 0, 255});
        for (int y = 0; y < 140; ++y)
            for (int x = 40; x < 80; ++x) enemy.at(x, y) = {0, 0, 230, 255};
        test::makeGeneratedDir(dir.path(),
                               {{"hero", solidPicture(80, 160, {220, 0, 0, 255})},
                                {"enemy", enemy},
                                {"coin", solidPicture(50, 50, {250, 200, 0, 255})},
                                {"ground/0", solidPicture(100, 100, {0, 150, 0, 255})},
                                {"mountain", solidPicture(600, 300, {128, 128, 128, 255})},
                                {"button", solidPicture(320, 110, {255, 255, 255, 255})}});
    }

    SDL_Surface* shoot(Scene& scene, const std::string& name) {
        std::string error, path = dir.file(name);
        EXPECT_TRUE(renderScreenshot(scene, settings(dir.path()), path, error)) << error;
        SDL_Surface* s = IMG_Load(path.c_str());
        EXPECT_TRUE(s) << IMG_GetError();
        return s;
    }
};

TEST_F(RenderScreenshot, FixtureLevelHasItsColoursWhereExpected) {
    auto scene = scenes.fixture("RenderSample");
    ASSERT_TRUE(scene);
    SDL_Surface* shot = shoot(*scene, "shots/sample.png");  // the folder is made
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->w, 1280);
    ASSERT_EQ(shot->h, 720);
    auto at = [&](int x, int y) { return test::Offscreen::pixelOf(shot, x, y); };
    // Camera at (0, 2), 10 units tall: 72 pixels a unit, world (0, 2) at (640, 360).
    struct Spot {
        const char* what;
        int x, y;
        SDL_Color want;
    };
    // World positions map to x = 640 + 72 * wx and y = 360 - 72 * (wy - 2): the hero at (-2, 0.8)
    // gives 496 and 446. The mirrored enemy has blue on its left though its picture has green
    // there. Blended colours follow from their sources: 150 under the half-clear panel becomes 75,
    // and white tinted 0.9 becomes 230.
    const Spot spots[] = {
        {"background below the ground", 640, 700, {51, 77, 128, 255}},
        {"background above the mountains", 100, 150, {51, 77, 128, 255}},
        {"hero at (-2, 0.8)", 496, 446, {220, 0, 0, 255}},
        {"mirrored enemy, left half", 770, 454, {0, 0, 230, 255}},
        {"mirrored enemy, right half", 798, 454, {0, 200, 0, 255}},
        {"coin at (0, 2.5)", 640, 324, {250, 200, 0, 255}},
        {"ground", 400, 600, {0, 150, 0, 255}},
        {"ground under the half-clear panel", 100, 600, {0, 75, 0, 255}},
        {"parallax mountain", 100, 420, {128, 128, 128, 255}},
        {"missing region at (4, 2.5)", 928, 324, {255, 0, 255, 255}},
        {"pause button, tinted 0.9", 1190, 30, {230, 230, 230, 255}},
        {"power slider fill", 520, 40, {77, 153, 255, 255}},
        {"power slider track", 700, 40, {28, 42, 70, 255}},
        {"enemy health fill", 770, 377, {230, 51, 51, 255}},
    };
    for (const Spot& s : spots)
        EXPECT_TRUE(test::near(at(s.x, s.y), s.want))
            << s.what << ": " << test::rgb(at(s.x, s.y)) << ", want " << test::rgb(s.want);

    // "Coins 12" in yellow, left-aligned in its rectangle at the top-left.
    int yellow = 0;
    // Each near() result adds 0 or 1, so this counts pixels close to the label's yellow. Blended
    // glyph edges may fall outside the tolerance, so the check asks for a minimum and not an exact
    // count.
    for (int y = 13; y < 67; ++y)
        for (int x = 20; x < 286; ++x) yellow += test::near(at(x, y), {255, 230, 51, 255}, 8);
    EXPECT_GT(yellow, 300);
    EXPECT_TRUE(test::near(at(250, 40), {51, 77, 128, 255})) << "the text is left-aligned";
    SDL_FreeSurface(shot);

    // Every other region the fixture draws must be found, or the list would hold more than this
    // one message.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], "missing atlas region \"no/such/sprite\"");
}

TEST_F(RenderScreenshot, SamePixelsEveryRun) {
    auto scene = scenes.fixture("RenderSample");
    ASSERT_TRUE(scene);
    SDL_Surface* a = shoot(*scene, "a.png");
    SDL_Surface* b = shoot(*scene, "b.png");
    ASSERT_TRUE(a && b);
    bool same = true;
    // Rows are compared one at a time and only over their visible width, because the pitch may
    // include padding bytes that are not part of the picture. The loop stops at the first
    // difference.
    for (int y = 0; y < a->h && same; ++y)
        same = std::memcmp(static_cast<uint8_t*>(a->pixels) + y * a->pitch,
                           static_cast<uint8_t*>(b->pixels) + y * b->pitch,
                           static_cast<size_t>(a->w) * a->format->BytesPerPixel) == 0;
    EXPECT_TRUE(same);
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
}

TEST_F(RenderScreenshot, UnwritableFileIsAnError) {
    auto scene = scenes.fixture("RenderSample");
    ASSERT_TRUE(scene);
    test::writeBytes(dir.file("blocker"), "a file, not a folder");
    std::string error;
    EXPECT_FALSE(
        renderScreenshot(*scene, settings(dir.path()), dir.file("blocker/shot.png"), error));
    EXPECT_NE(error.find("blocker/shot.png: cannot write the screenshot"), std::string::npos)
        << error;
}

}  // namespace
}  // namespace fh
