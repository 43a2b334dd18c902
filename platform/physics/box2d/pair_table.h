#pragma once
// The touching count of each pair of contact groups, in one flat table made
// when the world is: a pair that touches for the first time in play takes
// a slot of the table instead of allocating a node. A pair that touches
// nothing and did not part in this step means the same as one never seen,
// so its slot goes to the next new pair; the table grows only when more
// pairs than it holds are in use at once.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace fh {

class PairTable {
public:
    struct Pair {
        uint32_t touching = 0;  // fixture pairs of the two groups in contact
        uint64_t endedAt = 0;   // step in which the count last fell to 0
    };
    // Slots for about three quarters of `slots` pairs (rounded up to a power of two).
    explicit PairTable(size_t slots = 1024);

    // The pair under `key`, a fresh one if it is not in use in `step`.
    Pair& at(uint64_t key, uint64_t step);
    void clear();
    size_t slots() const { return slots_.size(); }

private:
    struct Slot {
        uint64_t key = 0;
        Pair pair;
        bool taken = false;
    };
    static bool idle(const Pair& p, uint64_t step) { return p.touching == 0 && p.endedAt != step; }
    size_t home(uint64_t key) const;
    // Lays the pairs in use into the spare slots (twice as many when they
    // would fill half), dropping the idle ones.
    void rebuild(uint64_t step);
    std::vector<Slot> slots_, spare_;
    size_t taken_ = 0;
};

}  // namespace fh
