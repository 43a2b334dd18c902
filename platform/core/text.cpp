#include "platform/core/text.h"

#include <charconv>
#include <cmath>

namespace fh {

std::string floatText(float v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    if (v == 0.0f) return "0";  // also -0: players never want to see "-0"
    char buf[64];
    // Whole numbers print without exponent or point, however large.
    if (std::trunc(v) == v && std::fabs(v) < 1e15f) {
        auto r = std::to_chars(buf, buf + sizeof buf, static_cast<double>(v),
                               std::chars_format::fixed, 0);
        return std::string(buf, r.ptr);
    }
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

}  // namespace fh
