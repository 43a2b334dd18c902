// Tile maps in the physics world: solid cells merged into few boxes, placed
// from the top row down, and broken maps reported without stopping the scene.
#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>

#include "physics_fixture.h"
#include "platform/physics/box2d/tile_cells.h"

namespace fh::test {
namespace {

using PhysicsTileMap = PhysicsTest;

// small.json, 10 x 5 cells: a floor two rows high (top at 2 tiles), a
// platform at cols 4-6 (top at 4 tiles) and a wall at col 9 above the floor.
std::string mapScene(const std::string& map, float tileSize, Vec3 at, float crateX,
                     bool solid = true) {
    auto n = [](float v) { return std::to_string(v); };
    return R"({"objects": [
      {"name": "Map", "tag": "Ground", "pos": [)" +
           n(at.x) + ", " + n(at.y) + R"(, 0],
       "components": [{"class": "TileMap", "map": ")" +
           map + R"(", "tileSize": )" + n(tileSize) + R"(, "solid": )" +
           (solid ? "true" : "false") + R"(}]},
      {"name": "Crate", "tag": "Crate", "pos": [)" +
           n(crateX) + R"(, 12, 0],
       "components": [{"class": "Body"}, {"class": "BoxCollider", "size": [0.4, 0.4, 0]},
                      {"class": "Recorder"}]}]})";
}

TEST_F(PhysicsTileMap, CratesLandOnTheSolidCells) {
    struct Case {
        float tileSize;
        Vec3 at;
        float crateX;
        float restY;  // where the crate's centre comes to rest
    };
    const Case cases[] = {
        {1, {0, 0, 0}, 2, 2.2f},         // on the floor
        {1, {0, 0, 0}, 5.5f, 4.2f},      // on the platform
        {0.5f, {0, 3, 0}, 1, 4.2f},      // small tiles, map raised by 3
        {0.5f, {-2, 3, 0}, 1.25f, 5.2f}  // map moved left: the platform is under x = 1.25
    };
    for (const Case& c : cases) {
        start(mapScene("small.json", c.tileSize, c.at, c.crateX));
        EXPECT_EQ(physics->fixtureCount(*obj("Map")), 3) << "26 cells, 3 boxes";
        ASSERT_GT(framesUntilResting("Crate"), 0);
        EXPECT_NEAR(y("Crate"), c.restY, 0.02f) << c.tileSize << " " << c.crateX;
        EXPECT_EQ(recorder("Crate")->entries.size(), 1u);
        EXPECT_EQ(recorder("Crate")->entries[0].tag, "Ground");
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(PhysicsTileMap, TouchingTwoCellBoxesOfOneMapIsOneContact) {
    start(mapScene("small.json", 1, {0, 0, 0}, 8.5f));
    ASSERT_GT(framesUntilResting("Crate"), 0);
    // Pushed into the corner of floor and wall.
    for (int n = 0; n < 120; ++n) {
        body("Crate")->setVelocity({2, body("Crate")->velocity().y});
        frames(1);
    }
    auto* b = static_cast<b2Body*>(body("Crate")->backend);
    int touching = 0;
    for (b2ContactEdge* e = b->GetContactList(); e; e = e->next)
        touching += e->contact->IsTouching() ? 1 : 0;
    EXPECT_EQ(touching, 2);
    EXPECT_EQ(recorder("Crate")->entries.size(), 1u);
}

TEST_F(PhysicsTileMap, BrokenMapsAreReportedAndTheSceneGoesOn) {
    struct Case {
        const char* map;
        bool solid;
        const char* says;  // null: no report
    };
    const Case cases[] = {
        {"absent.json", true, "cannot open the map file"},
        {"broken.json", true, "broken JSON"},
        {"base64.json", true, "base64 layer data is not supported; export with CSV"},
        {"decor_only.json", true, "no tile layer named \"solid\""},
        {"absent.json", false, nullptr},  // a map that does not collide is not read here
    };
    for (const Case& c : cases) {
        errors.clear();
        start(mapScene(c.map, 1, {0, 0, 0}, 2, c.solid));
        ASSERT_NE(engine->scene(), nullptr);
        frames(10);
        EXPECT_LT(y("Crate"), 12.0f) << "the rest of the world runs";
        if (!c.says) {
            EXPECT_TRUE(errors.empty()) << c.map;
            continue;
        }
        ASSERT_EQ(errors.size(), 1u) << c.map;
        std::string file = std::string(FH_FIXTURE_DIR) + "/maps/" + c.map;
        EXPECT_EQ(errors[0].rfind("S.json: object \"Map\", TileMap: " + file + ": ", 0), 0u)
            << errors[0];
        EXPECT_NE(errors[0].find(c.says), std::string::npos) << errors[0];
    }
}

TEST(TileCells, MergesRunsAndEqualRunsBelowThem) {
    struct Case {
        const char* name;
        int32_t width, height;
        std::vector<uint32_t> gids;
        std::vector<CellRect> rects;
    };
    const uint32_t F = 0x80000001u;  // a flipped tile is still solid
    const Case cases[] = {
        {"empty", 3, 2, {0, 0, 0, 0, 0, 0}, {}},
        {"one cell", 3, 2, {0, 0, 0, 0, 5, 0}, {{1, 1, 1, 1}}},
        {"runs in a row", 5, 1, {1, 1, 0, F, 1}, {{0, 0, 2, 1}, {3, 0, 2, 1}}},
        {"a block", 3, 2, {1, 1, 1, 1, 1, 1}, {{0, 0, 3, 2}}},
        {"different runs stay apart", 3, 2, {1, 1, 0, 1, 1, 1}, {{0, 0, 2, 1}, {0, 1, 3, 1}}},
        {"a column", 2, 3, {0, 1, 0, 1, 0, 1}, {{1, 0, 1, 3}}},
        {"a gap ends a column", 1, 3, {1, 0, 1}, {{0, 0, 1, 1}, {0, 2, 1, 1}}},
        {"stairs", 3, 3, {0, 0, 1, 0, 1, 1, 1, 1, 1}, {{2, 0, 1, 1}, {1, 1, 2, 1}, {0, 2, 3, 1}}},
        {"two pillars", 3, 2, {1, 0, 1, 1, 0, 1}, {{0, 0, 1, 2}, {2, 0, 1, 2}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mergeSolidCells(c.gids, c.width, c.height), c.rects) << c.name;
}

}  // namespace
}  // namespace fh::test
