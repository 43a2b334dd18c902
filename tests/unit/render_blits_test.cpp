// The software backend: pictures made once at their size and copied, and
// the start of the frame that held still kept in one picture. What reaches
// the screen is exactly what drawing the frame afresh gives, whatever moved
// since; and it looks like the batched geometry a GPU is sent.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/scene.h"
#include "platform/render/drawables.h"
#include "platform/sdl/render/renderer.h"
#include "platform/sdl/render/scaled_pictures.h"
#include "render_fixture.h"

namespace fh {
namespace {

using Backend = RenderSettings::Backend;

// Pictures with detail inside, so that scaling and mirroring show.
atlas::Image stripes(int w, int h, atlas::Rgba a, atlas::Rgba b) {
    atlas::Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.at(x, y) = (x / 10 + y / 10) % 2 ? a : b;
    return img;
}

class RenderBlits : public test::RenderTest {
protected:
    void SetUp() override {
        test::makeGeneratedDir(
            dir.path(), {{"hero", stripes(80, 160, {220, 0, 0, 255}, {250, 200, 0, 255})},
                         {"enemy", stripes(80, 140, {0, 200, 0, 255}, {0, 0, 230, 180})},
                         {"coin", test::solidPicture(50, 50, {250, 200, 0, 255})},
                         {"ground/0", stripes(100, 100, {0, 150, 0, 255}, {90, 60, 20, 255})},
                         {"mountain", stripes(600, 300, {128, 128, 128, 255}, {90, 90, 90, 255})},
                         {"button", test::solidPicture(320, 110, {255, 255, 255, 255})}});
        scene = scenes.fixture("RenderSample");
        ASSERT_TRUE(scene);
    }
    std::unique_ptr<Renderer> make(Backend backend) {
        RenderSettings s = settings(dir.path());
        s.backend = backend;
        return std::make_unique<Renderer>(screen.renderer(), s);
    }
    // The screen after a fresh renderer of that backend draws the scene once.
    std::vector<uint32_t> fresh(Backend backend) {
        make(backend)->draw(*scene, 1280, 720);
        return screen.pixels();
    }
    std::unique_ptr<Scene> scene;
};

// Share of pixels whose colour differs by more than a step of 24 in a channel.
double farShare(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    size_t far = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        int worst = 0;
        for (int shift : {0, 8, 16})
            worst = std::max(worst, std::abs(static_cast<int>(a[i] >> shift & 255) -
                                             static_cast<int>(b[i] >> shift & 255)));
        far += worst > 24;
    }
    return static_cast<double>(far) / static_cast<double>(a.size());
}

TEST_F(RenderBlits, KeptFrameIsTheFrameDrawnAfreshWhateverMoves) {
    auto blits = make(Backend::Blits);
    for (int i = 0; i < 3; ++i) blits->draw(*scene, 1280, 720);
    ASSERT_TRUE(blits->blits());
    EXPECT_EQ(blits->blits()->keptCommands(), blits->lastList().size()) << "all held still";
    EXPECT_EQ(screen.pixels(), fresh(Backend::Blits));

    // A figure drawn early in the frame moves: the kept start ends before it,
    // and the screen is again what a fresh drawing gives.
    SceneObject* hero = scene->findObject("Hero");
    ASSERT_TRUE(hero);
    hero->setPosition({1, 0.8f, 0});
    blits->draw(*scene, 1280, 720);
    EXPECT_LT(blits->blits()->keptCommands(), blits->lastList().size());
    EXPECT_EQ(screen.pixels(), fresh(Backend::Blits));
    // Once it rests the kept start is used again, with the same pixels.
    for (int i = 0; i < 2; ++i) blits->draw(*scene, 1280, 720);
    EXPECT_GT(blits->blits()->keptCommands(), 0u);
    EXPECT_EQ(screen.pixels(), fresh(Backend::Blits));
}

TEST_F(RenderBlits, LooksLikeTheBatchedGeometry) {
    std::vector<uint32_t> blits = fresh(Backend::Blits), batched = fresh(Backend::Batched);
    ASSERT_EQ(blits.size(), batched.size());
    // Pictures sit on whole pixels and are scaled once, so edges may move by
    // a pixel; inside, the colours are the same.
    EXPECT_LT(farShare(blits, batched), 0.02);
}

// Figures that spin (saws, swinging bars) pass every quarter and half turn
// exactly, and come upright now and then with a frame of their animation
// shown only tilted so far: once one whole turn has been drawn, the next
// makes no picture, and every step of it looks as a GPU draws it, the exact
// half turn included (there SDL's software renderer would make a turned
// copy through temporary pictures).
TEST_F(RenderBlits, SpinningFiguresLookTheSameAtEveryTurnAndMakeNoPictureOnTheSecond) {
    SceneObject* hero = scene->findObject("Hero");
    SceneObject* enemy = scene->findObject("Enemy");
    ASSERT_TRUE(hero && enemy && hero->get<SpriteRenderer>());
    auto blits = make(Backend::Blits);
    auto batched = make(Backend::Batched);
    auto turn = [&](float degrees) {
        hero->setLocalRotation({0, 0, degrees});
        // A hair behind: near upright while the hero is exactly so.
        enemy->setLocalRotation({0, 0, degrees - 0.05f});
    };
    constexpr int kSteps = 48;
    size_t afterFirst = 0;
    for (int round = 0; round < 2; ++round) {
        for (int step = 0; step < kSteps; ++step) {
            const float degrees = 360.0f * static_cast<float>(step) / kSteps;
            turn(degrees);
            // Two frames in turn; the upright steps (every twelfth) show the
            // other frame in the second turn.
            hero->get<SpriteRenderer>()->sprite = (step + round) % 2 ? "enemy" : "hero";
            blits->draw(*scene, 1280, 720);
            if (round == 1 && step % 6 == 0) {
                std::vector<uint32_t> shown = screen.pixels();
                batched->draw(*scene, 1280, 720);
                EXPECT_LT(farShare(shown, screen.pixels()), 0.02) << degrees << " degrees";
            }
        }
        if (round == 0) afterFirst = blits->blits()->pictures().count();
    }
    EXPECT_EQ(blits->blits()->pictures().count(), afterFirst);
}

// A figure coming in at the screen's edge whose pixels all round off it is
// not made until one of them shows: made then, its first copy to the screen
// would come frames later, and SDL would map it to the screen in the middle
// of play.
TEST_F(RenderBlits, PictureThatOnlyTouchesTheEdgeIsMadeWhenItShows) {
    auto blits = make(Backend::Blits);
    blits->draw(*scene, 1280, 720);
    SceneObject* coin = scene->findObject("Coin");
    const AtlasRegion* region = blits->atlases().find("coin");
    ASSERT_TRUE(coin && region);
    auto edges = [&](float& left, float& right) {
        left = right = -1;
        for (const DrawCmd& c : blits->lastList())
            if (c.region == region) {
                left = std::min(c.pos[0].x, c.pos[3].x);
                right = std::max(c.pos[1].x, c.pos[2].x);
            }
    };
    auto leftEdge = [&] {
        float left, right;
        edges(left, right);
        return left;
    };
    constexpr float kPixelsPerUnit = 720.0f / 10;  // the fixture's camera shows 10 units
    auto moveBy = [&](float pixels) {
        Vec3 at = coin->position();
        coin->setPosition({at.x + pixels / kPixelsPerUnit, at.y, at.z});
        blits->draw(*scene, 1280, 720);
    };
    float left, right;
    edges(left, right);
    ASSERT_GE(left, 0);
    // At a size not drawn before, so its picture is not made yet; about the
    // same centre.
    constexpr float kSide = 1.3f;
    coin->get<SpriteRenderer>()->size = {kSide, kSide, 0};
    const float from = (left + right) / 2 - kSide * kPixelsPerUnit / 2;
    const size_t before = blits->blits()->pictures().count();
    moveBy(1279.7f - from);
    ASSERT_GT(leftEdge(), 1279.0f) << "still in the list: it touches the screen";
    EXPECT_EQ(blits->blits()->pictures().count(), before);
    moveBy(-10);
    EXPECT_EQ(blits->blits()->pictures().count(), before + 1);
}

TEST_F(RenderBlits, MadePicturesStayWithinTheirBudget) {
    ScaledPictures pictures(screen.renderer());
    // Boxes that held their size are made; the one drawn in this frame is
    // never dropped, however large.
    for (int w = 10; w < 30; ++w)
        for (int frame = 0; frame < ScaledPictures::kHeldFrames; ++frame) {
            ASSERT_GT(pictures.rounded(0, 0, w, 40, 6, {255, 255, 255, 200}), 0);
            pictures.endFrame(10 * 40 * 40 * 4);
        }
    EXPECT_LE(pictures.bytes(), size_t{10 * 40 * 40 * 4} + 30 * 40 * 4);
    for (int frame = 0; frame <= ScaledPictures::kHeldFrames; ++frame) {
        pictures.rounded(0, 0, 1000, 500, 6, {1, 2, 3, 255});
        pictures.endFrame(0);
    }
    EXPECT_EQ(pictures.count(), 1u);
    EXPECT_EQ(pictures.bytes(), size_t{1000 * 500 * 4});
}

TEST_F(RenderBlits, RoundedBoxThatChangesSizeMakesNoPictureAndLooksTheSame) {
    SDL_Renderer* sdl = screen.renderer();
    auto drawn = [&](ScaledPictures& pictures, int w, int h, float radius, SDL_Color c) {
        SDL_SetRenderDrawColor(sdl, 30, 60, 90, 255);
        SDL_RenderClear(sdl);
        pictures.rounded(17, 23, w, h, radius, c);
        pictures.endFrame(size_t{64} << 20);
        return screen.pixels();
    };
    struct Case {
        int w, h;
        float radius;
        SDL_Color color;
    };
    const Case cases[] = {{194, 16, 8, {217, 66, 59, 255}},
                          {344, 96, 19.25f, {43, 28, 46, 230}},
                          {140, 140, 28, {26, 18, 31, 199}},
                          {7, 300, 3.5f, {255, 250, 240, 56}}};
    for (const Case& c : cases) {
        ScaledPictures pictures(sdl);
        auto rows = drawn(pictures, c.w, c.h, c.radius, c.color);  // first asked: copied by rows
        for (int frame = 2; frame < ScaledPictures::kHeldFrames; ++frame)
            drawn(pictures, c.w, c.h, c.radius, c.color);
        size_t beforeMade = pictures.count();
        auto whole = drawn(pictures, c.w, c.h, c.radius, c.color);  // held its size: made
        EXPECT_EQ(pictures.count(), beforeMade + 1) << c.w << "x" << c.h;
        EXPECT_EQ(rows, whole) << c.w << "x" << c.h;
    }
    // A bar that shrinks in every frame, or every few frames: only the block
    // of its colour is made.
    ScaledPictures pictures(sdl);
    for (int w = 200; w > 20; w -= 3) drawn(pictures, w, 16, 8, {217, 66, 59, 255});
    for (int w = 200; w > 20; w -= 3)
        for (int frame = 0; frame < 4; ++frame) drawn(pictures, w, 16, 8, {217, 66, 59, 255});
    EXPECT_EQ(pictures.count(), 1u);
}

TEST_F(RenderBlits, BoxLargerThanTheScreenMakesNoPictureAndLooksTheSame) {
    // A dimmer larger than the screen would be a picture that holds most of
    // the budget and pushes every sprite out of it in every frame: its rows
    // on screen are copied instead. A screen large enough to hold the whole
    // box makes its picture, and shows the same pixels where they meet.
    struct Case {
        int x, y, w, h;
        float radius;
        SDL_Color color;
    };
    const Case cases[] = {{-1360, -640, 4000, 2000, 400, {13, 8, 20, 89}},
                          {-40, 300, 1400, 700, 24, {255, 250, 240, 230}},
                          {900, -500, 1300, 900, 60, {43, 28, 46, 255}}};
    for (const Case& c : cases) {
        const int left = std::max(0, c.x), top = std::max(0, c.y);
        test::Offscreen big(c.w + std::max(0, c.x), c.h + std::max(0, c.y));
        auto paint = [&](SDL_Renderer* sdl, int x, int y) {
            ScaledPictures pictures(sdl);
            for (int frame = 0; frame <= ScaledPictures::kHeldFrames; ++frame) {
                SDL_SetRenderDrawColor(sdl, 30, 60, 90, 255);
                SDL_RenderClear(sdl);
                pictures.rounded(x, y, c.w, c.h, c.radius, c.color);
                pictures.endFrame(size_t{256} << 20);
            }
            return pictures.count();
        };
        EXPECT_EQ(paint(screen.renderer(), c.x, c.y), 1u) << "only the block, " << c.w;
        EXPECT_EQ(paint(big.renderer(), c.x - std::min(0, c.x), c.y - std::min(0, c.y)), 2u)
            << "the block for its first frames, then the whole box";
        std::vector<uint32_t> small = screen.pixels(), whole = big.pixels();
        const int bigW = c.w + std::max(0, c.x), originX = -std::min(0, c.x),
                  originY = -std::min(0, c.y);
        size_t differ = 0;
        for (int y = top; y < std::min(720, c.y + c.h); ++y)
            for (int x = left; x < std::min(1280, c.x + c.w); ++x)
                differ += small[static_cast<size_t>(y) * 1280 + x] !=
                          whole[static_cast<size_t>(y + originY) * bigW + x + originX];
        EXPECT_EQ(differ, 0u) << c.w << "x" << c.h;
    }
}

TEST_F(RenderBlits, RegionOutsideItsAtlasPictureIsLeftOutAndReported) {
    // An index that claims more than its picture holds must not be read past.
    test::writeBytes((dir.path() / "atlas/broken.json").string(), R"({"image": "test.png",
        "regions": {"beyond": {"x": 0, "y": 0, "w": 100000, "h": 10, "pivot": [0.5, 0.5],
                               "pixelsPerUnit": 100}}})");
    auto r = make(Backend::Blits);
    EXPECT_FALSE(r->atlases().find("beyond"));
    EXPECT_TRUE(r->atlases().find("hero"));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("region \"beyond\" lies outside the atlas picture"),
              std::string::npos)
        << reports[0];
}

TEST_F(RenderBlits, AtlasPicturesAreReadWhenTheSceneFirstLooksThemUp) {
    auto r = make(Backend::Blits);
    const AtlasRegion* hero = r->atlases().find("hero");
    ASSERT_TRUE(hero && hero->page);
    EXPECT_FALSE(hero->page->read) << "not read before anything is drawn";
    r->draw(*scene, 1280, 720);
    EXPECT_TRUE(hero->page->read);
}

TEST_F(RenderBlits, AtlasPictureThatCannotBeReadIsReportedOnceAndDrawsNothing) {
    // A PNG header whose pixels are missing: its size is known at start,
    // the damage is found when the scene first uses it.
    const unsigned char head[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13,
                                  'I',  'H', 'D', 'R', 0,    0,    0,    64,   0, 0, 0, 64};
    test::writeBytes((dir.path() / "atlas/cut.png").string(),
                     std::string(reinterpret_cast<const char*>(head), sizeof head));
    test::writeBytes((dir.path() / "atlas/cut.json").string(), R"({"image": "cut.png",
        "regions": {"ghost": {"x": 0, "y": 0, "w": 64, "h": 64, "pivot": [0.5, 0.5],
                              "pixelsPerUnit": 100}}})");
    auto r = make(Backend::Blits);
    auto ghost = scenes.fromText(R"({"objects": [{"name": "Camera", "pos": [0, 0, -10],
        "components": [{"class": "Camera", "background": [0.2, 0.3, 0.5]}]},
        {"name": "Ghost", "components": [{"class": "SpriteRenderer", "sprite": "ghost"}]}]})");
    ASSERT_TRUE(ghost);
    for (int i = 0; i < 3; ++i) r->draw(*ghost, 1280, 720);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("cut.png: cannot read the atlas picture"), std::string::npos)
        << reports[0];
    EXPECT_TRUE(test::near(screen.pixel(640, 360), {51, 77, 128, 255}));
}

}  // namespace
}  // namespace fh
