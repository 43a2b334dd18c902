// Screen controls: a held button shows its pressed picture, an Image
// without a picture is a rounded box of its colour, a slider's fill is
// clamped, a video player takes its frames from the atlases, and text
// pictures are dropped once unused.
#include <gtest/gtest.h>

#include "platform/core/scene.h"
#include "platform/sdl/render/renderer.h"
#include "platform/ui/widgets.h"
#include "platform/video/video_player.h"
#include "render_fixture.h"

namespace fh {
namespace {

using test::solidPicture;

constexpr SDL_Color kBack{24, 28, 48, 255};  // no camera: the settings' clear colour

// Each test writes a small JSON scene, draws it once or more and reads single pixels back, so the
// colours alone tell which picture or box was drawn. The scenes have no camera, so whatever no
// control covers shows kBack.
class RenderControls : public test::RenderTest {
protected:
    RenderControls() : RenderTest(1920, 1080) {}  // the reference size: 1 pixel a reference pixel

    void SetUp() override {
        // Each picture is one flat colour, so one pixel from its middle identifies it. The three
        // intro pictures are numbered from 0 without a gap and make up the clip that the video
        // test plays.
        test::makeGeneratedDir(dir.path(), {{"up", solidPicture(10, 10, {200, 0, 0, 255})},
                                            {"down", solidPicture(10, 10, {0, 0, 200, 255})},
                                            {"intro/0", solidPicture(10, 10, {0, 200, 0, 255})},
                                            {"intro/1", solidPicture(10, 10, {0, 100, 0, 255})},
                                            {"intro/2", solidPicture(10, 10, {0, 50, 0, 255})}});
        // The renderer comes last because it looks up its atlases in the directory filled just
        // above.
        startRenderer();
    }
    // Controls on a screen canvas, each 200x100 reference pixels.
    std::unique_ptr<Scene> hud(const std::string& controls) {
        // The text goes unchanged into the children array, so callers with several controls must
        // put the commas between them themselves.
        return scenes.fromText(R"({"objects": [{"name": "Hud", "components": [{"class": "Canvas"}],
            "children": [)" + controls +
                               "]}]}");
    }
    SDL_Color at(int x, int y) const { return screen.pixel(x, y); }
};

// A control centred at (x, y) reference pixels from the screen's centre.
std::string control(const std::string& name, int x, int y, const std::string& components) {
    // Scene y points up while screen rows count down: a control at y 300 is centred on row 540 -
    // 300 = 240, one at y -200 on row 740. The components follow a comma after the UiRect, so they
    // must hold at least one, and names are not escaped for JSON.
    return R"({"name": ")" + name + R"(", "pos": [)" + std::to_string(x) + ", " +
           std::to_string(y) + R"(], "components": [{"class": "UiRect", "size": [200, 100]}, )" +
           components + "]}";
}

TEST_F(RenderControls, HeldButtonShowsItsPressedPicture) {
    auto scene = hud(control("Jump", 0, 0,
                             R"({"class": "Image", "sprite": "up"},
                                {"class": "Button", "pressedSprite": "down"})"));
    ASSERT_TRUE(scene);
    renderer->draw(*scene, 1920, 1080);
    EXPECT_TRUE(test::near(at(960, 540), {200, 0, 0, 255}));
    // The flag is set directly, with no input or game step in between: the second draw must pick
    // the picture from the state it finds, not keep the one from the first draw.
    scene->findObject("Jump")->get<Button>()->held = true;
    renderer->draw(*scene, 1920, 1080);
    EXPECT_TRUE(test::near(at(960, 540), {0, 0, 200, 255}));
}

TEST_F(RenderControls, ImageWithoutPictureIsARoundedBoxOfItsColour) {
    // Two ways to have no picture: the first Image names none, the second names one that no atlas
    // holds. Both fall back to the box.
    auto scene =
        hud(control("Plain", 0, 0, R"({"class": "Image", "color": [1, 0.5, 0]})") + "," +
            control("Lost", 0, 300, R"({"class": "Image", "sprite": "gone", "color": [0, 1, 0]})"));
    ASSERT_TRUE(scene);
    renderer->draw(*scene, 1920, 1080);
    // The box spans x 860..1060, y 490..590.
    EXPECT_TRUE(test::near(at(960, 540), {255, 128, 0, 255}));
    EXPECT_TRUE(test::near(at(862, 540), {255, 128, 0, 255})) << "its straight left edge";
    // One pixel in from the left and from the top lies inside the rectangle but outside the
    // corner's curve, so the clear colour must show through.
    EXPECT_TRUE(test::near(at(861, 491), kBack)) << "its rounded corner";
    EXPECT_TRUE(test::near(at(960, 240), {0, 255, 0, 255}));
    // The whole list is compared: an Image that names no sprite is no error, and the missing one
    // is reported by its name.
    EXPECT_EQ(reports, std::vector<std::string>{"missing atlas region \"gone\""});
}

TEST_F(RenderControls, SliderFillIsClampedToItsBar) {
    // One value above its range, one in the middle and one below it, stacked on rows 340, 540 and
    // 740 so that a single frame shows all three.
    auto scene = hud(
        control("Over", 0, 200, R"({"class": "Slider", "value": 150},
                                                 {"class": "Image", "color": [1, 1, 0]})") +
        "," +
        control("Half", 0, 0, R"({"class": "Slider", "minValue": 10, "maxValue": 20, "value": 15},
                                                 {"class": "Image", "color": [1, 1, 0]})") +
        "," + control("Under", 0, -200, R"({"class": "Slider", "value": -5},
                                                   {"class": "Image", "color": [1, 1, 0]})"));
    ASSERT_TRUE(scene);
    renderer->draw(*scene, 1920, 1080);
    SDL_Color yellow{255, 255, 0, 255}, track{13, 15, 26, 255};
    // Bars span x 860..1060; the fill is inset by 15 pixels.
    EXPECT_TRUE(test::near(at(1030, 340), yellow, 3)) << test::rgb(at(1030, 340));
    // The fill can run from 875 to 1045, which is 170 pixels. The value 15 between 10 and 20 is
    // half of that, so the fill ends at 875 + 85 = 960: 940 is filled and 980 is bare track.
    EXPECT_TRUE(test::near(at(940, 540), yellow, 3));
    EXPECT_TRUE(test::near(at(980, 540), track, 3)) << test::rgb(at(980, 540));
    // Column 890 is just inside the fill's left end, so even a short sliver of fill would show
    // here.
    EXPECT_TRUE(test::near(at(890, 740), track, 3)) << test::rgb(at(890, 740));
}

TEST_F(RenderControls, VideoPlayerCountsItsFramesAndShowsTheCurrentOne) {
    auto scene = hud(control("Intro", 0, 0, R"({"class": "VideoPlayer", "clip": "intro"})") + "," +
                     control("None", 0, 300, R"({"class": "VideoPlayer", "clip": "outro"})"));
    ASSERT_TRUE(scene);
    renderer->draw(*scene, 1920, 1080);
    // The scene does not give the count; it is filled in by the time the frame is drawn, from the
    // pictures intro/0 to intro/2.
    EXPECT_EQ(scene->findObject("Intro")->get<VideoPlayer>()->frameCount, 3);
    EXPECT_TRUE(test::near(at(960, 540), {0, 200, 0, 255}));
    EXPECT_EQ(scene->findObject("None")->get<VideoPlayer>()->frameCount, 0);
    // A clip without a first frame draws magenta in its place, keeps a count of 0 and reports the
    // frame it looked for.
    EXPECT_TRUE(test::near(at(960, 240), {255, 0, 255, 255}));
    EXPECT_EQ(reports, std::vector<std::string>{"missing atlas region \"outro/0\""});
}

TEST_F(RenderControls, LabelAlignsInItsRectangle) {
    struct Case {
        const char* align;
        int inkFrom, inkTo;  // where the text's ink may be, in x
    };
    // The rectangle spans 860 to 1060 with its middle at 960: left and right text must stay in its
    // own half, and centred text within 60 pixels of the middle.
    for (Case c : {Case{"left", 860, 960}, Case{"center", 900, 1020}, Case{"right", 960, 1060}}) {
        SCOPED_TRACE(c.align);
        auto scene =
            hud(control("Text", 0, 0,
                        std::string(R"({"class": "Label", "text": "Go", "size": 40, "align": ")") +
                            c.align + R"("})"));
        ASSERT_TRUE(scene);
        renderer->draw(*scene, 1920, 1080);
        int minX = 1920, maxX = 0;
        // The scan reaches 60 pixels past the rectangle on both sides, so text that spills out is
        // found too. Red above 128 counts as ink, since the background's red is only 24.
        for (int y = 490; y < 590; ++y)
            for (int x = 800; x < 1120; ++x)
                if (at(x, y).r > 128) {
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                }
        EXPECT_GE(minX, c.inkFrom);
        EXPECT_LE(maxX, c.inkTo);
        // This also catches a label that drew nothing: minX and maxX then keep their starting
        // values, which pass both checks above but give a negative width here.
        EXPECT_GT(maxX - minX, 20);
    }
}

TEST(RenderTextCache, UnusedTextIsDroppedAndAlphaIsNotPartOfTheKey) {
    test::Offscreen screen(64, 64);
    ReportOnce report(nullptr);
    TextCache cache(screen.renderer(), FH_FONT_FILE, report);
    TextCache::Style white{20, {255, 255, 255, 255}}, faded{20, {255, 255, 255, 40}};
    ASSERT_TRUE(cache.get("Coins 1", white, 0));
    ASSERT_TRUE(cache.get("Coins 2", white, 0));
    // Only the alpha differs from the entry above, so no new one is made, but its last use moves
    // from 0 to 2.5 seconds.
    EXPECT_TRUE(cache.get("Coins 2", faded, 2.5));  // the same picture, still wanted
    EXPECT_EQ(cache.size(), 2u);
    // At second 4 with an idle time of 3, "Coins 2" has rested for 1.5 seconds and stays.
    cache.evict(4, 3);
    EXPECT_EQ(cache.size(), 1u);  // "Coins 1" was last used 4 seconds ago
    EXPECT_TRUE(cache.get("Coins 1", white, 4));
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_FALSE(cache.get("", white, 4));
}

TEST(RenderTextCache, UnusedTextsStayWithinTheBudgetAndGoAfterTenTimesTheIdleTime) {
    test::Offscreen screen(64, 64);
    ReportOnce report(nullptr);
    TextCache cache(screen.renderer(), FH_FONT_FILE, report);
    const TextCache::Style st{20, {255, 255, 255, 255}};
    for (const char* words : {"Sign one", "Sign two", "Sign three"})
        ASSERT_TRUE(cache.get(words, st, 0));
    // The size of all three texts together serves as the budget below, so the test does not depend
    // on the font's measures.
    const size_t all = cache.bytes();
    ASSERT_GT(all, 0u);
    cache.get("Sign three", st, 5);
    // Within the budget, texts unused for longer than the idle time stay.
    cache.evict(6, 3, all);
    EXPECT_EQ(cache.size(), 3u);
    // Over it, the longest unused go first, until the rest fit; one in use never.
    cache.get("Sign one", st, 5.5);
    // One byte too few for all three. "Sign two" has been idle for 7 seconds, the others for 2 and
    // 1.5, so it alone may go, and dropping it is enough.
    cache.evict(7, 3, all - 1);
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_LT(cache.bytes(), all);
    cache.evict(7, 3, 0);
    EXPECT_EQ(cache.size(), 2u) << "both used within the idle time";
    // Ten times the idle time unused: gone, however much room there is.
    cache.get("Sign one", st, 20);
    // The limit is now 30 seconds. "Sign three", last used at 5, has been idle for 35 and goes;
    // "Sign one", idle for 20, is past the idle time but stays within the budget.
    cache.evict(40, 3, size_t{1} << 30);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_TRUE(cache.get("Sign one", st, 40));
}

TEST(RenderTextCache, AFadingTextDrawsFromItsTwinWithTheSamePixels) {
    test::Offscreen screen(200, 60);
    SDL_Renderer* sdl = screen.renderer();
    ReportOnce report(nullptr);
    // The second cache keeps no twins and gives the reference: its one picture, faded by SDL's
    // alpha modulation.
    TextCache twins(sdl, FH_FONT_FILE, report), plain(sdl, FH_FONT_FILE, report);
    twins.keepFadeTwins(true);
    auto drawn = [&](SDL_Texture* t, const TextCache::Text& text, uint8_t alpha) {
        SDL_SetRenderDrawColor(sdl, 40, 30, 50, 255);
        SDL_RenderClear(sdl);
        // The alpha modulation stays on a texture after the copy, so it is set before each one.
        SDL_SetTextureAlphaMod(t, alpha);
        SDL_Rect to{7, 5, text.w, text.h};
        SDL_RenderCopy(sdl, t, nullptr, &to);
        return screen.pixels();
    };
    // Made at full or while fading in, a text has its twin from the start,
    // and keeps its picture and id at every alpha.
    for (const uint8_t madeAt : {uint8_t{255}, uint8_t{0}}) {
        // The words differ between the rounds because alpha is not part of the key: the same words
        // would return the entry made at 255 instead of one made at 0.
        const char* words = madeAt == 255 ? "Get ready" : "Watch out";
        TextCache::Style style{24, {255, 220, 107, madeAt}};
        const TextCache::Text* t = twins.get(words, style, 0);
        ASSERT_TRUE(t && t->fading) << words;
        SDL_Texture* picture = t->texture;
        const uint64_t id = t->id;
        // Full alpha comes again at the end, to show that fading almost out leaves nothing behind
        // in either picture.
        for (uint8_t alpha : {uint8_t{255}, uint8_t{200}, uint8_t{3}, uint8_t{255}}) {
            style.color.a = alpha;
            t = twins.get(words, style, 1);
            const TextCache::Text* reference = plain.get(words, style, 1);
            ASSERT_TRUE(t && reference);
            EXPECT_EQ(t->texture, picture);
            EXPECT_EQ(t->id, id);
            EXPECT_FALSE(reference->fading) << "no twins unless kept";
            EXPECT_EQ(drawn(t->fading, *t, alpha), drawn(reference->texture, *reference, alpha))
                << words << " at alpha " << int{alpha};
            // The ordinary picture must still match as well, whatever alpha the twin was just
            // drawn at.
            EXPECT_EQ(drawn(t->texture, *t, 255), drawn(reference->texture, *reference, 255));
        }
    }
}

TEST(RenderTextCache, DigitsAndClocksSideBySideLookLikeTheWholeText) {
    test::Offscreen screen(420, 120);
    ReportOnce report(nullptr);
    TextCache cache(screen.renderer(), FH_FONT_FILE, report);
    SDL_Renderer* sdl = screen.renderer();
    auto drawn = [&](auto&& draw) {
        SDL_SetRenderDrawColor(sdl, 40, 30, 50, 255);
        SDL_RenderClear(sdl);
        draw();
        return screen.pixels();
    };
    auto at = [&](const TextCache::Text& t, int x, uint8_t alpha) {
        SDL_SetTextureAlphaMod(t.texture, alpha);
        SDL_Rect to{x, 10, t.w, t.h};
        SDL_RenderCopy(sdl, t.texture, nullptr, &to);
    };
    int compared = 0;
    for (int px : {16, 24, 27, 32, 43, 64, 72})
        for (const char* text :
             {"0", "7", "10", "98", "100", "1234567890", "4711", "11", "1:23.4", "0:00.0",
              "12:59.9", "9.5", "1:11.1", "-5", "+12", "50%", "10-4"}) {
            for (int wrap : {0, 73, 93, 186, 301})
                for (int align : {0, 1, 2}) {
                    TextCache::Style st{px, {255, 220, 107, 255}, align, wrap};
                    TextCache::Run run;
                    // A run is a set of cached pieces with an x offset for each. It may be refused
                    // only when there is a wrap width that could break the text; without one, each
                    // of these texts has to work.
                    if (!cache.digits(text, st, 0, run)) {
                        EXPECT_GT(wrap, 0) << text << " at " << px;
                        continue;
                    }
                    const TextCache::Text* whole = cache.get(text, st, 0);
                    ASSERT_TRUE(whole);
                    EXPECT_EQ(run.w, whole->w) << text << " at " << px;
                    EXPECT_EQ(run.h, whole->h) << text << " at " << px;
                    // Half-transparent drawing is the stricter check: where two pieces overlapped,
                    // the pixels would be blended twice and come out stronger than in the whole
                    // text.
                    for (uint8_t alpha : {uint8_t{255}, uint8_t{120}}) {
                        auto a = drawn([&] { at(*whole, 13, alpha); });
                        auto b = drawn([&] {
                            for (size_t i = 0; i < run.count; ++i)
                                at(*run.parts[i], 13 + run.at[i], alpha);
                        });
                        EXPECT_EQ(a, b)
                            << text << " at " << px << " in " << wrap << " aligned " << align;
                        ++compared;
                    }
                }
        }
    EXPECT_GT(compared, 0);
    TextCache::Run run;
    TextCache::Style st{24, {255, 255, 255, 255}};
    EXPECT_FALSE(cache.digits("x3", st, 0, run));
    EXPECT_FALSE(cache.digits("3 / 10", st, 0, run)) << "a space or slash is not drawn alike";
    EXPECT_FALSE(cache.digits("Coins 2", st, 0, run));
    EXPECT_FALSE(cache.digits("", st, 0, run));
    EXPECT_FALSE(cache.digits("1234567890123", st, 0, run)) << "longer than a run holds";
    st.wrapWidth = 10;
    EXPECT_FALSE(cache.digits("12345", st, 0, run)) << "broken by its wrap width";
}

TEST_F(RenderControls, LabelBreaksAtNewlinesAndWrapsToItsRectangle) {
    // Returns the distance from the first to the last row with ink. The object is written out here
    // because control() would always add a UiRect, and these labels are needed without one too.
    // With no ink the result is negative and fails the lower bounds below.
    auto inkRows = [&](const std::string& text, bool rect) {
        std::string parts = R"({"class": "Label", "size": 40, "text": ")" + text + R"("})";
        if (rect) parts += R"(, {"class": "UiRect", "size": [260, 400]})";
        auto scene = hud(R"({"name": "Text", "components": [)" + parts + "]}");
        EXPECT_TRUE(scene);
        // The lambda returns a value, so ASSERT_TRUE, which returns nothing, cannot be used in it.
        if (!scene) return 0;
        renderer->draw(*scene, 1920, 1080);
        int top = 1080, bottom = 0;
        for (int y = 300; y < 780; ++y)
            for (int x = 600; x < 1320; ++x)
                if (at(x, y).r > 128) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        return bottom - top;
    };
    int one = inkRows("Run jump fight", false);
    EXPECT_GT(one, 20);
    EXPECT_LT(one, 50);
    // The doubled backslash leaves \n as an escape in the JSON text, where the parser turns it
    // into a newline.
    EXPECT_GT(inkRows("Run\\njump\\nfight", false), 2 * 40);  // three lines
    EXPECT_GT(inkRows("Run jump fight and win", true), 40);   // wrapped at 260 pixels
}

}  // namespace
}  // namespace fh
