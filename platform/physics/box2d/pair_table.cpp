/*
 * Hash table with linear probing: a lookup walks from the key's home slot to the first untaken
 * one. Slots are not emptied singly, as a gap would cut off keys behind it. Idle slots are reused
 * in place or dropped by a rebuild into the spare array.
 */
#include "platform/physics/box2d/pair_table.h"

#include <algorithm>

namespace fh {

PairTable::PairTable(size_t slots) {
    size_t n = 16;
    while (n < slots) n *= 2;
    slots_.resize(n);
    spare_.resize(n);
}

size_t PairTable::home(uint64_t key) const {
    // Fibonacci hashing spreads the two group numbers over the whole key.
    return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & (slots_.size() - 1);
}

PairTable::Pair& PairTable::at(uint64_t key, uint64_t step) {
    const size_t mask = slots_.size() - 1;
    size_t i = home(key), reusable = slots_.size();
    for (; slots_[i].taken; i = (i + 1) & mask) {
        if (slots_[i].key == key) return slots_[i].pair;
        // Only remembered for now: the key itself may still sit further along.
        if (reusable == slots_.size() && idle(slots_[i].pair, step)) reusable = i;
    }
    // Not in the table: an idle slot on the way takes it, else the free one.
    if (reusable != slots_.size()) {
        slots_[reusable].key = key;
        slots_[reusable].pair = {};
        return slots_[reusable].pair;
    }
    // With 16 slots, 12 may be taken and the next one forces a rebuild (4 * 13 > 48), so an
    // untaken slot remains to end the probe loop. A rebuild moves pairs, so a returned reference
    // must not be kept across calls.
    if (4 * (taken_ + 1) > 3 * slots_.size()) {
        rebuild(step);
        return at(key, step);
    }
    slots_[i] = {key, {}, true};
    ++taken_;
    return slots_[i].pair;
}

void PairTable::rebuild(uint64_t step) {
    size_t inUse = 0;
    for (const Slot& s : slots_) inUse += s.taken && !idle(s.pair, step);
    if (4 * (inUse + 1) > 2 * slots_.size()) spare_.resize(2 * slots_.size());
    std::fill(spare_.begin(), spare_.end(), Slot{});
    slots_.swap(spare_);
    taken_ = 0;
    const size_t mask = slots_.size() - 1;
    for (const Slot& s : spare_)
        if (s.taken && !idle(s.pair, step)) {
            size_t i = home(s.key);
            while (slots_[i].taken) i = (i + 1) & mask;
            slots_[i] = s;
            ++taken_;
        }
    spare_.resize(slots_.size());
}

void PairTable::clear() {
    std::fill(slots_.begin(), slots_.end(), Slot{});
    taken_ = 0;
}

}  // namespace fh
