// Tile maps: each cell where the map's frame puts it, tile N of a tileset
// from region "<tileset>/<N>", empty and hidden cells left out, a missing
// tile region magenta and reported, the enabled switch honoured, and only
// the cells in view looked at.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cmath>
#include <string>

#include "platform/core/scene.h"
#include "platform/render/drawables.h"
#include "platform/sdl/render/renderer.h"
#include "platform/tilemap/tile_map.h"
#include "render_fixture.h"

namespace fh {
namespace {

using test::solidPicture;

// Draws small tile maps offscreen through the real renderer and checks chosen pixels, the messages
// sent and the frame counts. SetUp writes three flat-coloured atlas regions, builds the Renderer
// on that directory and loads a scene whose TileMap names test.json. A test then hands over the
// map under that same name with provideMap before its first draw, or leaves it out to get the
// failure. drawAt draws a new frame and reads one pixel of it.
constexpr SDL_Color kSky{51, 77, 128, 255}, kMagenta{255, 0, 255, 255};
constexpr SDL_Color kTile0{200, 0, 0, 255}, kTile1{0, 200, 0, 255}, kTile2{0, 0, 200, 255};

// Cells run row by row from the top, w * h of them. The tileset starts at id 1, so id 1 is region
// ground/0 and id 4 is ground/3, while 0 marks an empty cell.
TiledMap groundMap(int32_t w, int32_t h, std::vector<uint32_t> gids) {
    TiledMap m;
    m.width = w;
    m.height = h;
    m.tileWidth = m.tileHeight = 100;
    m.tilesets.push_back({1, "ground", 4, 4});
    m.layers.push_back({"solid", true, 1, std::move(gids)});
    return m;
}

class RenderTiles : public test::RenderTest {
protected:
    std::unique_ptr<Scene> scene;

    void SetUp() override {
        test::makeGeneratedDir(dir.path(),
                               {{"ground/0", solidPicture(100, 100, {200, 0, 0, 255})},
                                {"ground/1", solidPicture(100, 100, {0, 200, 0, 255})},
                                {"ground/2", solidPicture(100, 100, {0, 0, 200, 255})}});
        startRenderer();
        // Camera at (1.5, 1), 2 units tall: 360 pixels a unit.
        scene = scenes.fromText(R"({"objects": [
            {"name": "Camera", "pos": [1.5, 1, -10],
             "components": [{"class": "Camera", "height": 2, "background": [0.2, 0.3, 0.5]}]},
            {"name": "Level", "components": [{"class": "TileMap", "map": "test.json"}]}]})");
    }
    SDL_Color drawAt(int x, int y) {
        renderer->draw(*scene, 1280, 720);
        return screen.pixel(x, y);
    }
};

TEST_F(RenderTiles, CellsSitInTheMapsFrame) {
    // Row 0 is the top row: it covers y in [1, 2); row 1 covers [0, 1).
    TiledMap map = groundMap(3, 2, {1, 0, 2, 3, 3, 4});
    // A hidden layer draws nothing.
    map.layers.push_back({"decor", false, 1, {2, 2, 2, 2, 2, 2}});
    renderer->provideMap("test.json", map);
    renderer->draw(*scene, 1280, 720);
    struct Spot {
        const char* what;
        int x, y;
        SDL_Color want;
    };
    // World x = 0 lands at 640 - 1.5 * 360 = 100, so column 0 spans pixels 100 to 460 with its
    // middle at 280, and pixel 50 is off the map.
    const Spot spots[] = {
        {"cell 0,0: tile 0", 280, 180, kTile0},  {"cell 1,0: empty", 640, 180, kSky},
        {"cell 2,0: tile 1", 1000, 180, kTile1}, {"cell 0,1: tile 2", 280, 540, kTile2},
        {"cell 1,1: tile 2", 640, 540, kTile2},  {"cell 2,1: missing tile 3", 1000, 540, kMagenta},
        {"left of the map", 50, 180, kSky},
    };
    for (const Spot& s : spots)
        EXPECT_TRUE(test::near(screen.pixel(s.x, s.y), s.want))
            << s.what << ": " << test::rgb(screen.pixel(s.x, s.y));
    // A second frame meets the same missing region, yet the list must still hold one message.
    renderer->draw(*scene, 1280, 720);
    EXPECT_EQ(reports,
              std::vector<std::string>{"missing atlas region \"ground/3\" (map test.json)"});
}

TEST_F(RenderTiles, SwitchedOffMapIsNotDrawn) {
    renderer->provideMap("test.json", groundMap(3, 2, {1, 1, 1, 1, 1, 1}));
    EXPECT_TRUE(test::near(drawAt(280, 180), kTile0));
    scene->findObject("Level")->get<TileMap>()->setEnabled(false);
    EXPECT_TRUE(test::near(drawAt(280, 180), kSky));
}

TEST_F(RenderTiles, OnlyCellsInViewAreDrawn) {
    // Two thousand cells square; the view holds about 4 x 2 of them.
    TiledMap big = groundMap(2000, 2000, std::vector<uint32_t>(4000000, 1));
    scene->findObject("Camera")->setPosition({1000.5f, 1000, -10});
    for (auto backend : {RenderSettings::Backend::Batched, RenderSettings::Backend::Blits}) {
        RenderSettings s = settings(dir.path());
        s.backend = backend;
        renderer = std::make_unique<Renderer>(screen.renderer(), s);
        renderer->provideMap("test.json", big);
        EXPECT_TRUE(test::near(drawAt(640, 360), kTile0));
        const FrameStats& f = renderer->lastFrame();
        EXPECT_LE(f.shapes, 6 * 4);
        EXPECT_GE(f.shapes, 4 * 2);
        // One batch on a GPU; otherwise one copy a cell whose pixels show
        // (a cell that only touches the edge shows none).
        if (backend == RenderSettings::Backend::Batched) {
            EXPECT_EQ(f.drawCalls, 1);
        } else {
            EXPECT_LE(f.drawCalls, f.shapes);
            EXPECT_GE(f.drawCalls, 4 * 2);
        }
    }
}

TEST_F(RenderTiles, ATileIdNearTheTopCostsNoMoreThanASmallOne) {
    // A tileset may start at any id; the tables behind the drawing are
    // sized by the tiles the map uses, not by the largest id.
    TiledMap map = groundMap(3, 2, {0, 0, 0, 0, 0, 0});
    map.tilesets = {{536870904, "ground", 8, 4}};
    map.layers[0].gids[0] = 536870905;
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    renderer->provideMap("test.json", map);
    EXPECT_TRUE(test::near(drawAt(280, 180), kTile1));
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 256 * 1024) << "kilobytes more at peak";
}

TEST_F(RenderTiles, UnreadableMapIsReportedOnce) {
    renderer->draw(*scene, 1280, 720);
    renderer->draw(*scene, 1280, 720);
    ASSERT_EQ(reports.size(), 1u);
    // rfind from position 0 matches only at the start, so this is a prefix test.
    EXPECT_EQ(reports[0].rfind("TileMap not drawn: ", 0), 0u) << reports[0];
    EXPECT_NE(reports[0].find("test.json"), std::string::npos) << reports[0];
    EXPECT_TRUE(test::near(screen.pixel(280, 180), kSky));
}

TEST_F(RenderTiles, NeighbourCellsLeaveNoGapWhereverTheCameraStands) {
    // Where two cells meet at a half pixel, float error may put the left
    // one's start a hair below the half and the shared edge on it: the
    // left cell rounds down, the right one up, and a column of sky showed
    // between them unless the left cell reaches the right one's start.
    // Camera places a few ten-thousandths of a pixel around half pixels.
    RenderSettings s = settings(dir.path());
    s.backend = RenderSettings::Backend::Blits;
    renderer = std::make_unique<Renderer>(screen.renderer(), s);
    renderer->provideMap("test.json", groundMap(8, 2, std::vector<uint32_t>(16, 1)));
    SceneObject* camera = scene->findObject("Camera");
    int gapColumns = 0;
    std::string first;
    for (int half = 0; half < 6; ++half) {
        const float centre = 3.0f + (static_cast<float>(half) + 0.5f) / 360.0f;
        float x = centre;
        for (int i = 0; i < 12; ++i) x = std::nextafter(x, 0.0f);
        for (int step = 0; step < 24; ++step, x = std::nextafter(x, 10.0f)) {
            camera->setPosition({x, 1, -10});
            renderer->draw(*scene, 1280, 720);
            for (int col = 0; col < 1280; ++col) {
                if (test::near(screen.pixel(col, 180), kTile0)) continue;
                if (gapColumns++ == 0)
                    first = "camera x " + std::to_string(x) + ", column " + std::to_string(col);
            }
        }
    }
    EXPECT_EQ(gapColumns, 0) << "first at " << first;
}

}  // namespace
}  // namespace fh
