// Reading Tiled JSON maps: layers, tilesets, data encodings, and the maps
// that are refused with a message naming the file.
#include <gtest/gtest.h>

#include "platform/tilemap/tiled_map.h"
#include "store_temp_dir.h"

namespace fh {
namespace {

// Loads small fixture maps with loadTiledMap and checks the resulting layers, tilesets and tile
// ids, or the error text when a map is refused. Paths are built from FH_FIXTURE_DIR, which the
// build has to define as a string literal. The expected numbers mirror the fixture files, so the
// two must be changed together.
std::string mapPath(const std::string& file) {
    return std::string(FH_FIXTURE_DIR) + "/maps/" + file;
}

TEST(TiledMap, ReadsTileLayersAndTilesets) {
    TiledMap map;
    std::string error;
    ASSERT_TRUE(loadTiledMap(mapPath("small.json"), map, error)) << error;
    EXPECT_EQ(map.width, 10);
    EXPECT_EQ(map.height, 5);
    EXPECT_EQ(map.tileWidth, 16);
    EXPECT_EQ(map.tileHeight, 16);

    // Object layers are left out; a group passes on its visibility and parallax.
    ASSERT_EQ(map.layers.size(), 2u);
    const TiledLayer& solid = map.layers[0];
    EXPECT_EQ(solid.name, "solid");
    EXPECT_TRUE(solid.visible);
    EXPECT_EQ(solid.parallax, 1.0f);
    ASSERT_EQ(solid.gids.size(), 50u);
    // Cells run row by row, 10 to a row: index 9 is the last cell of the first row, and 34 is row
    // 3, column 4, counting from 0.
    EXPECT_EQ(solid.gids[9], 65u);
    EXPECT_EQ(solid.gids[34], 0x80000002u);  // flipped horizontally, kept as is
    const TiledLayer& far = map.layers[1];
    EXPECT_EQ(far.name, "far");
    EXPECT_FALSE(far.visible);
    EXPECT_EQ(far.parallax, 0.25f);

    ASSERT_EQ(map.tilesets.size(), 2u);
    EXPECT_EQ(map.tilesets[0].name, "ground");
    EXPECT_EQ(map.tilesets[0].firstGid, 1);
    EXPECT_EQ(map.tilesets[0].tileCount, 64);
    EXPECT_EQ(map.tilesets[0].columns, 8);
    // An external tileset is known by its file's name.
    EXPECT_EQ(map.tilesets[1].name, "rocks");
    EXPECT_EQ(map.tilesets[1].firstGid, 65);
}

TEST(TiledMap, FindsTheTilesetOfATileId) {
    TiledMap map;
    std::string error;
    ASSERT_TRUE(loadTiledMap(mapPath("small.json"), map, error)) << error;
    struct Case {
        uint32_t gid;
        const char* tileset;  // null: none
    };
    // The top bits are flip flags and are ignored in the lookup: 0x80000002 is tile 2, while
    // 0x40000000 is tile 0, which means no tile. 64 and 65 sit on either side of the border, since
    // ground covers 1 to 64. 900 still goes to rocks, the last tileset.
    for (Case c :
         {Case{0, nullptr}, Case{1, "ground"}, Case{64, "ground"}, Case{0x80000002u, "ground"},
          Case{65, "rocks"}, Case{900, "rocks"}, Case{0x40000000u, nullptr}}) {
        const TiledTileset* t = map.tilesetOf(c.gid);
        if (!c.tileset)
            EXPECT_EQ(t, nullptr) << c.gid;
        else
            EXPECT_TRUE(t && t->name == c.tileset) << c.gid;
    }
}

TEST(TiledMap, ReadsCsvTextData) {
    TiledMap map;
    std::string error;
    ASSERT_TRUE(loadTiledMap(mapPath("csv.json"), map, error)) << error;
    ASSERT_EQ(map.layers.size(), 1u);
    EXPECT_EQ(map.layers[0].gids, (std::vector<uint32_t>{1, 0, 2, 0, 3, 0}));
}

TEST(TiledMap, RefusesBrokenOrUnsupportedMapsNamingTheFile) {
    struct Case {
        const char* file;
        const char* says;
    };
    const Case cases[] = {
        {"absent.json", "cannot open the map file"},
        {"broken.json", "broken JSON: parse error at line 3"},
        {"infinite.json", "infinite maps are not supported"},
        {"base64.json", "base64 layer data is not supported; export with CSV"},
        {"isometric.json", "only orthogonal maps are supported, this one is isometric"},
        {"short_data.json", "layer \"solid\": \"data\" has 5 cells, expected 6 (3 x 2)"},
        {"bad_csv.json", "layer \"solid\": \"data\" has \"x\" where a tile id belongs"},
        // Numbers that would be read as something else, or size a table by an
        // id no tileset holds.
        {"huge_gid.json",
         "layer \"solid\": tile id 536870911 (column 1, row 1) belongs to no tileset"},
        {"before_first_tileset.json", "tile id 3 (column 1, row 0) belongs to no tileset"},
        {"huge_width.json", "\"width\" must be a whole number from -2147483648 to 2147483647"},
        {"negative_tilecount.json", "\"tilecount\" and \"columns\" must not be negative"},
        {"far_parallax.json", "\"parallaxx\" must be a number from -1000000 to 1000000"},
    };
    for (const Case& c : cases) {
        TiledMap map;
        map.width = 7;
        std::string error;
        EXPECT_FALSE(loadTiledMap(mapPath(c.file), map, error)) << c.file;
        EXPECT_EQ(error.rfind(mapPath(c.file) + ": ", 0), 0u) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_EQ(map.width, 7) << "untouched on failure: " << c.file;
    }
}

// Groups inside groups: `depth` of them around one tile layer.
std::string nestedGroups(int depth) {
    std::string open, close;
    for (int n = 0; n < depth; ++n) {
        open += R"({"type": "group", "name": "g", "layers": [)";
        close += "]}";
    }
    return R"({"orientation": "orthogonal", "width": 1, "height": 1, "tilewidth": 8,
      "tileheight": 8, "tilesets": [{"firstgid": 1, "name": "plain", "tilecount": 4}],
      "layers": [)" +
           open + R"({"type": "tilelayer", "name": "solid", "data": [1]})" + close + "]}";
}

TEST(TiledMap, DeeplyNestedGroupsAreRefusedNotRecursedInto) {
    // Each group is a list inside an object: 300 groups pass the file's depth
    // limit and meet the group limit; far deeper ones meet the file's.
#if defined(__SANITIZE_ADDRESS__)
    constexpr int kVeryDeep = 10000;  // the sanitizer's larger frames and slower parse
#else
    constexpr int kVeryDeep = 200000;
#endif
    struct Case {
        int depth;
        const char* says;
    };
    const Case cases[] = {
        {300, "groups nest more than 256 levels deep"},
        {kVeryDeep, "lists and objects nest more than 1024 levels deep"},
    };
    test::StoreTempDir dir;
    for (const Case& c : cases) {
        const std::string path = dir.file("deep" + std::to_string(c.depth) + ".json");
        test::writeBytes(path, nestedGroups(c.depth));
        TiledMap map;
        std::string error;
        EXPECT_FALSE(loadTiledMap(path, map, error)) << c.depth;
        EXPECT_EQ(error, path + ": " + c.says);
    }
    // A few levels are fine.
    const std::string path = dir.file("shallow.json");
    test::writeBytes(path, nestedGroups(20));
    TiledMap map;
    std::string error;
    ASSERT_TRUE(loadTiledMap(path, map, error)) << error;
    EXPECT_EQ(map.layers.size(), 1u);
}

}  // namespace
}  // namespace fh
