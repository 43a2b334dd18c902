// Building an atlas from a folder: region names, per-folder settings,
// extruded edges, and errors that name the file at fault. Also the
// placeholder shapes.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "store_temp_dir.h"
#include "tools/atlas/atlas_build.h"
#include "tools/atlas/shapes.h"

namespace fh::atlas {
namespace {

namespace fs = std::filesystem;
using test::StoreTempDir;
using test::writeBytes;

// Every pixel different, so an extruded copy can be traced to its source.
Image gradient(int w, int h) {
    // Red steps by 50 per column and green by 60 per row, so pixel (3, 2) is (190, 150, 200, 255).
    // In a picture five rows high the last green value, 270, wraps to 14, which still differs from
    // the other rows.
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.at(x, y) = {static_cast<uint8_t>(40 + x * 50), static_cast<uint8_t>(30 + y * 60),
                            200, 255};
    return img;
}

// ASSERT_TRUE needs a function returning void, and on failure it leaves only this helper: the
// calling test is marked as failed but runs on.
void writePng(const fs::path& path, const Image& img) {
    fs::create_directories(path.parent_path());
    std::string error;
    ASSERT_TRUE(savePng(path.string(), img, error)) << error;
}

// The pointer leads into the atlas's own vector, so it holds only while that atlas lives and its
// regions are not changed. An unknown name gives nullptr.
const Region* findRegion(const Atlas& a, const std::string& name) {
    for (auto& r : a.regions)
        if (r.name == name) return &r;
    return nullptr;
}

TEST(AtlasBuild, NamesSettingsAndExtrudedEdges) {
    StoreTempDir dir;
    fs::path src = dir.path() / "src";
    writePng(src / "coin.png", gradient(2, 2));
    writePng(src / "hero" / "run" / "0.png", gradient(4, 3));
    writePng(src / "hero" / "idle.png", gradient(3, 3));
    writeBytes((src / "atlas.json").string(), R"({"pixelsPerUnit": 200})");
    // Keys under "sprites" are relative to the folder of the settings file: "run/0" here means the
    // region hero/run/0. That picture takes its pivot from its own entry but still gets 50 pixels
    // per unit from the hero folder, not 200 from the root.
    writeBytes((src / "hero" / "atlas.json").string(),
               R"({"pixelsPerUnit": 50, "pivot": [0.5, 0],
                   "sprites": {"run/0": {"pivot": [0.25, 0.75]}}})");

    Atlas atlas;
    std::string error;
    ASSERT_TRUE(buildAtlas(src.string(), {}, atlas, error)) << error;
    // Three pictures give three regions; the two atlas.json files add none.
    ASSERT_EQ(atlas.regions.size(), 3u);
    struct Want {
        const char* name;
        float ppu, px, py;
    };
    // No settings file gives coin a pivot, so it shows the default, the centre. All these numbers
    // are exact in a float, which is why plain equality works below.
    for (Want w : {Want{"coin", 200, 0.5f, 0.5f}, Want{"hero/idle", 50, 0.5f, 0},
                   Want{"hero/run/0", 50, 0.25f, 0.75f}}) {
        const Region* r = findRegion(atlas, w.name);
        ASSERT_TRUE(r) << w.name;
        EXPECT_EQ(r->pixelsPerUnit, w.ppu) << w.name;
        EXPECT_EQ(r->pivotX, w.px) << w.name;
        EXPECT_EQ(r->pivotY, w.py) << w.name;
    }

    // The picture is copied in, its edge repeated one pixel around it, and
    // the padding beyond stays clear.
    const Region& run = *findRegion(atlas, "hero/run/0");
    // The generator is deterministic, so this equals the picture saved as hero/run/0.
    Image pic = gradient(4, 3);
    const Image& a = atlas.image;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(a.at(run.x + x, run.y + y), pic.at(x, y));
    // The region's x and y mark the picture itself, not its extruded border, so the border's
    // corner lies at -1, -1 and repeats pixel (0, 0).
    EXPECT_EQ(a.at(run.x - 1, run.y - 1), pic.at(0, 0));
    // Column 4 is one past the last column, 3, so it repeats pixel (3, 1); on the next line row 3
    // repeats row 2 in the same way.
    EXPECT_EQ(a.at(run.x + 4, run.y + 1), pic.at(3, 1));
    EXPECT_EQ(a.at(run.x + 2, run.y + 3), pic.at(2, 2));
    EXPECT_EQ(a.at(run.x - 2, run.y).a, 0);

    // The written index carries the same numbers.
    ASSERT_TRUE(writeAtlas(atlas, (dir.path() / "out/a.png").string(),
                           (dir.path() / "out/a.json").string(), error))
        << error;
    // The index names its image by bare file name, without the "out" folder that both files share.
    auto j = nlohmann::json::parse(test::readBytes((dir.path() / "out/a.json").string()));
    EXPECT_EQ(j["image"], "a.png");
    EXPECT_EQ(j["regions"]["hero/run/0"]["x"], run.x);
    EXPECT_EQ(j["regions"]["hero/run/0"]["pivot"][1], 0.75);
    EXPECT_EQ(j["regions"]["coin"]["pixelsPerUnit"], 200);
}

TEST(AtlasBuild, PacksOnlyTheChosenPicturesUnderTheirUsualNames) {
    StoreTempDir dir;
    fs::path src = dir.path() / "src";
    writePng(src / "bg_day" / "far.png", gradient(4, 3));
    writePng(src / "bg_day" / "near.png", gradient(3, 3));
    // This folder's name begins with "bg_day", so it would show up in the first case if the choice
    // were matched as a mere text prefix.
    writePng(src / "bg_dayx" / "far.png", gradient(5, 5));
    writePng(src / "lock.png", gradient(2, 2));
    writeBytes((src / "bg_day" / "atlas.json").string(), R"({"pixelsPerUnit": 50})");

    struct Case {
        std::vector<std::string> only;
        std::vector<std::string> names;
    };
    // An entry may name a folder or a single picture, and an empty list packs everything.
    const Case cases[] = {
        {{"bg_day"}, {"bg_day/far", "bg_day/near"}},
        {{"lock", "bg_dayx"}, {"bg_dayx/far", "lock"}},
        {{}, {"bg_day/far", "bg_day/near", "bg_dayx/far", "lock"}},
    };
    for (const Case& c : cases) {
        AtlasOptions opt;
        opt.only = c.only;
        Atlas atlas;
        std::string error;
        ASSERT_TRUE(buildAtlas(src.string(), opt, atlas, error)) << error;
        std::vector<std::string> names;
        for (auto& r : atlas.regions) names.push_back(r.name);
        // Comparing whole vectors checks the order too: regions come sorted by name, so "lock"
        // asked for first still follows bg_dayx/far.
        EXPECT_EQ(names, c.names);
    }
    AtlasOptions day;
    day.only = {"bg_day"};
    Atlas atlas;
    std::string error;
    ASSERT_TRUE(buildAtlas(src.string(), day, atlas, error)) << error;
    // A chosen folder keeps the settings from its own atlas.json.
    EXPECT_EQ(findRegion(atlas, "bg_day/far")->pixelsPerUnit, 50);

    AtlasOptions none;
    none.only = {"bg_night"};
    // A choice that matches no picture is an error, not an empty atlas.
    EXPECT_FALSE(buildAtlas(src.string(), none, atlas, error));
    EXPECT_NE(error.find("no picture of the ones asked for"), std::string::npos) << error;
}

TEST(AtlasBuild, BadInputNamesTheFile) {
    struct Case {
        const char* file;
        const char* text;  // written as the file's bytes
        const char* says;
    };
    const Case cases[] = {
        {"hero/broken.png", "not a picture", "hero/broken.png: cannot read the PNG"},
        {"atlas.json", R"({"pixelsPerUnit": -1})", "atlas.json.pixelsPerUnit must be"},
        {"atlas.json", R"({"pivott": [0, 0]})", "unknown key \"pivott\""},
        {"hero/atlas.json", "{ not json", "hero/atlas.json: not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // A new folder per case keeps one broken file from causing the next case's error.
        StoreTempDir dir;
        fs::path src = dir.path() / "src";
        // One good picture is present, so the failure cannot come from a folder without pictures.
        writePng(src / "coin.png", gradient(2, 2));
        // Needed for the hero cases, whose folder does not exist yet; for a file directly in src
        // it changes nothing.
        fs::create_directories((src / c.file).parent_path());
        writeBytes((src / c.file).string(), c.text);
        Atlas atlas;
        std::string error;
        EXPECT_FALSE(buildAtlas(src.string(), {}, atlas, error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    Atlas atlas;
    std::string error;
    EXPECT_FALSE(buildAtlas("no/such/folder", {}, atlas, error));
    // Here the whole message is compared, and it repeats the path just as it was passed in.
    EXPECT_EQ(error, "no/such/folder: no such folder");
}

TEST(PlaceholderShapes, BadLinesNameFileAndLine) {
    struct Case {
        const char* line;
        const char* says;
    };
    const Case cases[] = {
        {"hero 80 160 hero", "expected: name width height shape colour [outline]"},
        {"hero 0 160 hero #ffffff", "width and height are whole numbers"},
        {"hero 80 5000 hero #ffffff", "width and height are whole numbers"},
        {"hero 80 160 hexagon #ffffff", "unknown shape \"hexagon\""},
        {"hero 80 160 hero red", "\"red\" is not #rrggbb[aa]"},
        {"hero 80 160 hero #ffffff #12345", "\"#12345\" is not #rrggbb[aa]"},
        {"../hero 80 160 hero #ffffff", "must stay inside the folder"},
        {"coin 8 8 circle #ffffff", "\"coin\" is already drawn on line 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<ShapeDef> defs;
        std::string error;
        std::string text = std::string("# comment\ncoin 8 8 circle #ffcc00\n") + c.line + "\n";
        EXPECT_FALSE(parseShapes(text, "shapes.txt", defs, error));
        EXPECT_EQ(error.rfind("shapes.txt:3: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

TEST(PlaceholderShapes, FillOutlineAndClearCorners) {
    std::vector<ShapeDef> defs;
    std::string error;
    ASSERT_TRUE(
        parseShapes("box 20 20 rect #ff0000 #0000ff\n"
                    "ball 20 20 circle #00ff0080\n"
                    "spike 20 20 triangle #ffffff\n",
                    "shapes.txt", defs, error))
        << error;
    // The definitions keep the order of the lines in the text, so index 0 is the box, 1 the ball
    // and 2 the spike.
    Image box = drawShape(defs[0]), ball = drawShape(defs[1]), spike = drawShape(defs[2]);
    EXPECT_EQ(box.at(10, 10), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(box.at(0, 0), (Rgba{0, 0, 255, 255}));  // the outline reaches the edge
    // The last two hex digits are alpha: 80 is 128. The box's colours have only six digits and
    // come out with alpha 255.
    EXPECT_EQ(ball.at(10, 10), (Rgba{0, 255, 0, 128}));
    // The corner pixel's centre is about 13.4 from the middle of the picture, outside the circle's
    // radius of at most 10.
    EXPECT_EQ(ball.at(0, 0).a, 0);
    EXPECT_EQ(spike.at(10, 19).a, 255);  // the base is at the bottom
    // Columns 1 and 18 mirror each other in a picture 20 wide, so both upper corners beside the
    // point are checked to be clear.
    EXPECT_EQ(spike.at(1, 1).a, 0);
    EXPECT_EQ(spike.at(18, 1).a, 0);
}

}  // namespace
}  // namespace fh::atlas
