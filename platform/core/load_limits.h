#pragma once
// What content must keep to when it loads. Scene, map and animation files
// are data anyone can edit; a value outside these limits is refused with a
// message at load instead of tripping an assertion in the physics, a stack
// overflow or a runaway allocation later.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fh::limits {

// Coordinates, sizes, speeds: the physics keeps its precision well inside
// this many units from the origin.
constexpr double kWorldRange = 1e6;
// The smallest size that still has an area to the physics and a cell to
// the drawing (1 mm).
constexpr float kMinSize = 0.001f;
// Scene children inside children, map groups inside groups.
constexpr int kMaxNesting = 256;
// Lists and objects inside each other anywhere in one JSON file; deeper
// documents would overflow the stack of every recursive walk over them.
constexpr int kMaxJsonDepth = 1024;

// True when the number is finite and within the world range.
bool inWorldRange(double v);
// "from -1000000 to 1000000", for messages.
std::string worldRangeText();

// Empty when the size is at least kMinSize, else "WHAT must be at least 0.001, got V".
std::string sizeProblem(const char* what, float v);

// True when some list or object of a parsed JSON document lies more than
// `limit` levels deep. Walks without recursion, so any document can be
// asked. (A template, so the core needs no JSON library of its own.)
template <class Json>
bool deeperThan(const Json& j, int limit) {
    if (!j.is_structured()) return false;
    std::vector<std::pair<const Json*, int>> todo{{&j, 0}};
    while (!todo.empty()) {
        auto [v, depth] = todo.back();
        todo.pop_back();
        if (depth >= limit) return true;
        for (const auto& child : *v)
            if (child.is_structured()) todo.emplace_back(&child, depth + 1);
    }
    return false;
}

// Empty when `name` is a relative path that stays inside the folder it is
// looked up in (no "..", no absolute path, no backslash or control
// character); otherwise what is wrong with it.
std::string contentPathProblem(std::string_view name);

}  // namespace fh::limits
