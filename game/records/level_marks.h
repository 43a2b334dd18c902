#pragma once
// Sets of current-level marks for the "no level current" tests. The sets
// differ between components; each component keeps its own beside its code.
#include <array>

namespace fh {

// Levels 1..Last followed by the extra level numbers, e.g.
// marksThrough<20, 25, 26>() = {1, 2, ..., 20, 25, 26}.
template <int Last, int... Extra>
constexpr std::array<int, Last + sizeof...(Extra)> marksThrough() {
    std::array<int, Last + sizeof...(Extra)> marks{};
    for (int n = 1; n <= Last; ++n) marks[n - 1] = n;
    int i = Last;
    ((marks[i++] = Extra), ...);
    return marks;
}

}  // namespace fh
