// The race clock's reading: minutes, seconds and tenths, rounded up so that
// it shows 0:00.0 only once the time is out.
#include <gtest/gtest.h>

#include "game/level/race_clock.h"

namespace fh::test {
namespace {

TEST(RaceClock, ReadsMinutesSecondsAndTenthsRoundedUp) {
    struct Case {
        float left;
        const char* shown;
    };
    for (Case c :
         {Case{35, "0:35.0"}, Case{34.5f, "0:34.5"}, Case{11.1837f, "0:11.2"},
          Case{65.01f, "1:05.1"}, Case{0.01f, "0:00.1"}, Case{0, "0:00.0"}, Case{-3, "0:00.0"}})
        EXPECT_EQ(RaceClock::format(c.left), c.shown) << c.left;
}

}  // namespace
}  // namespace fh::test
