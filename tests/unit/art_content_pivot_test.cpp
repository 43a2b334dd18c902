// The game's own art sources: a picture without clips is packed with its
// pivot at the centre, so its art origin (where the object's position sits,
// the point it turns about) must be the canvas centre. A swinging bar drawn
// from its top turned about its middle, with its spiked end a unit short of
// the trap that hurts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "content_files.h"
#include "tools/art/source.h"

namespace {

namespace fs = std::filesystem;

TEST(ArtContent, PicturesWithoutClipsHaveTheirOriginAtTheCentre) {
    std::vector<std::string> checked;
    for (const auto& entry : fs::recursive_directory_iterator(fh::test::contentDir() / "art")) {
        if (entry.path().extension() != ".art") continue;
        const fh::art::Model model = fh::art::parseFile(entry.path().string());
        if (!model.clips.empty() || model.trim) continue;
        const fh::art::Canvas& c = model.canvas;
        EXPECT_DOUBLE_EQ(c.origin.x * 2, c.width) << entry.path().filename().string();
        EXPECT_DOUBLE_EQ(c.origin.y * 2, c.height) << entry.path().filename().string();
        checked.push_back(model.name);
    }
    // The swinging bar is one of them: the test reads the real sources.
    EXPECT_NE(std::find(checked.begin(), checked.end(), "swing_bar"), checked.end());
}

}  // namespace
