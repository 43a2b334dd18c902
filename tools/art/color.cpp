/*
 * Turns hex text into colours with channels from 0 to 1 and derives shadow, highlight and blended
 * tones from them. The functions keep no state; bad text gives an empty result instead of an
 * exception.
 */
#include "tools/art/color.h"

#include <algorithm>

namespace fh::art {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

float clamp01(double v) {
    return static_cast<float>(std::clamp(v, 0.0, 1.0));
}

}  // namespace

std::optional<Color> parseHex(std::string_view text) {
    if (text.empty() || text[0] != '#') return std::nullopt;
    text.remove_prefix(1);
    // Only the first eight digits are stored; longer text is turned down by the length switch
    // below.
    int digits[8] = {};
    for (std::size_t i = 0; i < text.size() && i < 8; ++i) {
        digits[i] = hexDigit(text[i]);
        if (digits[i] < 0) return std::nullopt;
    }
    auto byte = [&](int i) { return static_cast<float>(digits[i] * 16 + digits[i + 1]) / 255.f; };
    // Times 17 repeats the digit, as short notation means: 8 becomes 136, the same as "88".
    auto nibble = [&](int i) { return static_cast<float>(digits[i] * 17) / 255.f; };
    switch (text.size()) {
        case 3:
            return Color{nibble(0), nibble(1), nibble(2), 1};
        case 6:
            return Color{byte(0), byte(2), byte(4), 1};
        case 8:
            return Color{byte(0), byte(2), byte(4), byte(6)};
        default:
            return std::nullopt;
    }
}

Color shadeOf(Color c, double amount) {
    // Darker, and a little towards blue so shadows stay lively rather than grey.
    const double k = 1.0 - amount;
    // White shaded by 0.25 gives 0.72, 0.735, 0.765: blue drops least. Alpha is kept.
    return {clamp01(c.r * k * 0.96), clamp01(c.g * k * 0.98), clamp01(c.b * k + amount * 0.06),
            c.a};
}

Color lightOf(Color c, double amount) {
    return {clamp01(c.r + (1 - c.r) * amount), clamp01(c.g + (1 - c.g) * amount * 0.95),
            clamp01(c.b + (1 - c.b) * amount * 0.85), c.a};
}

// t is not clamped: 0 gives a, 1 gives b, and values beyond extrapolate.
Color mix(Color a, Color b, double t) {
    const auto f = static_cast<float>(t);
    return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f,
            a.a + (b.a - a.a) * f};
}

}  // namespace fh::art
