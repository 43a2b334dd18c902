#pragma once
// Colours: parsing "#rrggbb[aa]" and the shading helpers the art style uses.
#include <optional>
#include <string_view>

namespace fh::art {

// Straight (not premultiplied) unless a comment says otherwise; 0..1.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;
};

// "#rgb", "#rrggbb" or "#rrggbbaa"; nothing for anything else.
std::optional<Color> parseHex(std::string_view text);

// The two-tone look: shade darkens and cools, light brightens and warms.
Color shadeOf(Color c, double amount);
Color lightOf(Color c, double amount);
Color mix(Color a, Color b, double t);

}  // namespace fh::art
