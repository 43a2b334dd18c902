// The controller stick: a dead zone, then a smooth rise to full tilt.
#include <gtest/gtest.h>

#include "platform/sdl/input_pad.h"

namespace fh {
namespace {

TEST(GamePads, StickDeadZone) {
    struct Case {
        Sint16 raw;
        float want;
    };
    const Case cases[] = {
        {0, 0},          {8000, 0},        {-8000, 0},  // inside 0.25
        {8192, 0.0001f}, {16384, 0.3333f}, {-16384, -0.3333f},
        {32767, 1},      {-32768, -1},  // the far end reads past 1: clamped
    };
    for (auto& c : cases) EXPECT_NEAR(GamePads::stickAxis(c.raw), c.want, 1e-3) << c.raw;
}

}  // namespace
}  // namespace fh
