// The debug log: every sink sees every line; the console folds repeats.
#include <gtest/gtest.h>

#include "platform/core/log.h"

namespace fh {
namespace {

TEST(DebugLog, ConsoleFoldsARunOfTheSameLineIntoACount) {
    std::vector<std::string> out;
    {
        // Declared before the log that calls it through a reference, so it is destroyed after the
        // log.
        CollapsingStderrSink sink([&out](const std::string& l) { out.push_back(l); });
        DebugLog log;
        log.addSink([&sink](std::string_view l) { sink(l); });
        for (int i = 0; i < 5; ++i) log.write("mat");
        log.write("Goood");
        log.write("Goood");
        log.write("true");
    }
    // The first of five equal lines is printed at once and the other four become a count, written
    // when a different line arrives. A line that comes once gets no count.
    std::vector<std::string> want = {"mat", "  (\"mat\" repeated 4 more times)", "Goood",
                                     "  (\"Goood\" repeated 1 more times)", "true"};
    EXPECT_EQ(out, want);
}

TEST(DebugLog, EverySinkGetsEveryLineUntilRemoved) {
    DebugLog log;
    std::vector<std::string> a, b;
    log.addSink([&a](std::string_view l) { a.emplace_back(l); });
    int idB = log.addSink([&b](std::string_view l) { b.emplace_back(l); });
    log.write("1");
    // The id picks out one sink, and the other must go on receiving lines.
    log.removeSink(idB);
    log.write("2");
    EXPECT_EQ(a, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(b, (std::vector<std::string>{"1"}));
}

}  // namespace
}  // namespace fh
