// How a dialogue asset becomes lines: split at every line feed, empty lines
// kept, a carriage return left at the end of its line (the scenario runner
// cannot show the characters a label holds).
#include <gtest/gtest.h>

#include "game/level/adversary_dialogue.h"

namespace fh::test {
namespace {

struct SplitCase {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
};

TEST(adversaryDialogue, AssetsSplitAtEveryLineFeedKeepingEmptyLinesAndCarriageReturns) {
    const SplitCase cases[] = {
        {"empty asset: one empty line", "", {""}},
        {"one line", "only", {"only"}},
        {"two lines", "a\nb", {"a", "b"}},
        {"a last line feed leaves an empty line", "a\n", {"a", ""}},
        {"empty lines stay", "a\n\n\nb", {"a", "", "", "b"}},
        {"a carriage return stays on its line", "a\r\nb\r\n", {"a\r", "b\r", ""}},
        {"a lone carriage return splits nothing", "a\rb", {"a\rb"}},
    };
    for (const SplitCase& c : cases) EXPECT_EQ(splitDialogueLines(c.text), c.lines) << c.name;
}

}  // namespace
}  // namespace fh::test
