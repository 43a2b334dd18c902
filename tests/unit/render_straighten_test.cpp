// Quads a hair off the screen axes are squared up for the software
// renderer's fast blit; visibly turned ones are left alone.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/sdl/render/quad_batch.h"

namespace fh {
namespace {

// The corners of a w x h quad centred at (cx, cy), turned by deg degrees.
void turnedQuad(float cx, float cy, float w, float h, double deg, SDL_FPoint out[4]) {
    double a = deg * 3.14159265358979323846 / 180.0, c = std::cos(a), s = std::sin(a);
    const double corners[4][2] = {
        {-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
    for (int i = 0; i < 4; ++i)
        out[i] = {static_cast<float>(cx + c * corners[i][0] - s * corners[i][1]),
                  static_cast<float>(cy + s * corners[i][0] + c * corners[i][1])};
}

struct Case {
    float size;
    double degrees;
    bool squared;
};

class Straighten : public ::testing::TestWithParam<Case> {};

TEST_P(Straighten, SquaresUpOnlyWhatIsWithinASmallSlack) {
    const Case& c = GetParam();
    SDL_FPoint q[4];
    turnedQuad(100, 50, c.size, c.size, c.degrees, q);
    SDL_FPoint before[4] = {q[0], q[1], q[2], q[3]};
    EXPECT_EQ(straighten(q, 0.25f), c.squared);
    if (!c.squared) {
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(q[i].x == before[i].x && q[i].y == before[i].y);
        return;
    }
    // Sides on the axes, centre kept.
    for (int i = 0; i < 4; ++i) {
        const SDL_FPoint &a = q[i], &b = q[(i + 1) % 4];
        EXPECT_TRUE(a.x == b.x || a.y == b.y) << "side " << i;
    }
    float cx = (q[0].x + q[2].x) / 2, cy = (q[0].y + q[2].y) / 2;
    EXPECT_NEAR(cx, 100, 0.01);
    EXPECT_NEAR(cy, 50, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Cases, Straighten,
                         ::testing::Values(Case{24, 0.007, true}, Case{24, 0.11, true},
                                           Case{24, 0.6, false}, Case{24, 5, false},
                                           Case{24, 180, true}, Case{24, 90, true},
                                           Case{24, 89.99, true}, Case{600, 0.02, true},
                                           Case{600, 0.03, false}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace
}  // namespace fh
