// Level layouts: the tile each cell gets from its neighbours, and the
// messages for broken layouts.
#include <gtest/gtest.h>

#include "tools/levelmap/levelmap.h"

namespace fh::levelmap {
namespace {

TEST(LevelLayout, CellsTakeTheirTileFromTheirNeighbours) {
    Layout l;
    std::string error;
    ASSERT_TRUE(
        parseLayout("# a hill, a ledge and a roof\ntileset cave\nrows\n"
                    "WRR..===.\n"
                    "W....=...\n"
                    "W.###..#.\n"
                    "W####.##.\n",
                    l, error))
        << error;
    EXPECT_EQ(l.tileset, "cave");
    const int flipped = 0x40000000;
    std::vector<int> want = {
        8, flipped | 1, flipped | 1, 0, 0, 6, 5, 7, 0,  // roof, platform with its ends
        8, 0,           0,           0, 0, 5, 0, 0, 0,  // a lone platform tile
        8, 0,           3,           1, 4, 0, 0, 1, 0,  // hill edges; a pillar of one
        8, 1,           2,           2, 2, 0, 3, 2, 0,  // the wall keeps the left edge off
    };
    EXPECT_EQ(tileIds(l), want);
    // A low step onto a platform: the ground under it keeps its grass.
    Layout step;
    ASSERT_TRUE(parseLayout("tileset meadow\nrows\n.==.\n####\n", step, error)) << error;
    EXPECT_EQ(tileIds(step), (std::vector<int>{0, 6, 7, 0, 3, 1, 1, 4}));
    Layout back;
    ASSERT_TRUE(layoutFromTiled(tiledJson(l), back, error)) << error;
    EXPECT_EQ(back.rows, l.rows);
}

TEST(LevelLayout, BrokenLayoutsNameTheirFault) {
    struct Case {
        const char* text;
        const char* mentions;
    };
    for (const Case& c : {Case{"tileset meadow\nrows\n..#\n.x#\n", "line 4: unknown tile 'x'"},
                          Case{"tileset meadow\nrows\n...\n..\n", "line 4: a row of 2 tiles"},
                          Case{"rows\n...\n", "no \"tileset"}, Case{"tileset meadow\n", "no rows"},
                          Case{"tilesets meadow\nrows\n", "line 1: expected"}}) {
        Layout l;
        std::string error;
        EXPECT_FALSE(parseLayout(c.text, l, error)) << c.text;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace fh::levelmap
