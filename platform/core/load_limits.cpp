/*
 * Checks numbers and path names that come from content; an empty answer from a problem function
 * means the value is fine.
 */
#include "platform/core/load_limits.h"

#include "platform/core/text.h"

#include <cmath>

namespace fh::limits {

bool inWorldRange(double v) {
    return std::isfinite(v) && std::fabs(v) <= kWorldRange;
}

std::string worldRangeText() {
    return "from -1000000 to 1000000";
}

std::string sizeProblem(const char* what, float v) {
    // NaN fails this comparison too, so it is refused like a size that is too small.
    if (v >= kMinSize) return {};
    return std::string(what) + " must be at least 0.001, got " + floatText(v);
}

std::string contentPathProblem(std::string_view name) {
    if (name.empty()) return "is empty";
    if (name.front() == '/') return "is an absolute path";
    for (char c : name) {
        if (c == '\\') return "holds a backslash (use /)";
        if (static_cast<unsigned char>(c) < 0x20) return "holds a control character";
    }
    size_t start = 0;
    // With <= a trailing slash yields a last empty part: for "a/" start reaches 2, the size, and
    // the name is refused.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view part = name.substr(start, end - start);
        if (part == "..") return "leaves its folder (\"..\")";
        if (part.empty() || part == ".") return "has an empty or \".\" part";
        start = end + 1;
    }
    return {};
}

}  // namespace fh::limits
