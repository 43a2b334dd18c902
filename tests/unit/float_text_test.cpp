// The default decimal text of a float, as labels show numbers.
#include "platform/core/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace fh {
namespace {

TEST(FloatText, DefaultDecimalText) {
    struct Case {
        float v;
        const char* want;
    };
    const Case cases[] = {
        {100, "100"},
        {-20, "-20"},
        {0.1f, "0.1"},
        {1.5f, "1.5"},
        {1e7f, "10000000"},  // whole numbers never switch to an exponent
        {0.3f, "0.3"},
        {-0.0f, "0"},
        {16777216, "16777216"},
        {46.499f, "46.499"},
        {42.12275f, "42.12275"},  // the shortest text that reads back to the same float
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
    };
    for (auto& c : cases) EXPECT_EQ(floatText(c.v), c.want) << c.want;
}

TEST(FloatText, ReadsBackExactly) {
    for (float v : {0.1f, 46.499f, 42.12275f, 1.0f / 3, -123.456f, 3.4e-5f})
        EXPECT_EQ(std::stof(floatText(v)), v) << floatText(v);
}

}  // namespace
}  // namespace fh
