// The pairs of contact groups: found again while in use, their slots taken
// by new pairs once idle, so pairs that come and go in play never grow the
// table; pairs in use at once are all kept, however many.
#include <gtest/gtest.h>

#include "platform/physics/box2d/pair_table.h"

namespace fh {
namespace {

uint64_t key(uint64_t a, uint64_t b) {
    return a << 32 | b;
}

TEST(PhysicsPairTable, APairInUseIsFoundAgainAndAPartedOneIsFreshLater) {
    PairTable t(64);
    PairTable::Pair& p = t.at(key(1, 2), 1);
    p.touching = 2;
    EXPECT_EQ(&t.at(key(1, 2), 1), &p);
    EXPECT_EQ(t.at(key(2, 1), 1).touching, 0u) << "another pair";
    // Parted in step 5: in that step it is still the parted pair (a touch
    // again is not new); later it is as if never seen.
    p.touching = 0;
    p.endedAt = 5;
    EXPECT_EQ(t.at(key(1, 2), 5).endedAt, 5u);
    EXPECT_EQ(t.at(key(9, 9), 5).touching, 0u);
    EXPECT_EQ(t.at(key(1, 2), 5).endedAt, 5u) << "not taken by a new pair in its step";
    EXPECT_NE(t.at(key(1, 2), 6).endedAt, 6u);
}

TEST(PhysicsPairTable, PairsThatComeAndGoNeverGrowTheTableAndThoseInUseAreAllKept) {
    struct Case {
        int atOnce;  // pairs touching at the same time
        int steps;
        bool grows;
    };
    for (const Case c : {Case{8, 5000, false}, Case{40, 2000, false}, Case{3000, 3, true}}) {
        PairTable t(64);
        const size_t slots = t.slots();
        uint64_t next = 0;
        for (int step = 1; step <= c.steps; ++step) {
            // A new set of pairs touches in every step; the last step's part.
            for (int i = 0; i < c.atOnce; ++i) {
                PairTable::Pair& p = t.at(key(next + i, 7), static_cast<uint64_t>(step));
                ASSERT_EQ(p.touching, 0u) << "a new pair starts fresh";
                p.touching = 1;
            }
            for (int i = 0; i < c.atOnce; ++i)
                ASSERT_EQ(t.at(key(next + i, 7), static_cast<uint64_t>(step)).touching, 1u)
                    << "kept while in use, " << c.atOnce << " at once";
            for (int i = 0; i < c.atOnce; ++i) {
                PairTable::Pair& p = t.at(key(next + i, 7), static_cast<uint64_t>(step));
                p.touching = 0;
                p.endedAt = static_cast<uint64_t>(step);
            }
            next += static_cast<uint64_t>(c.atOnce);
        }
        EXPECT_EQ(t.slots() > slots, c.grows) << c.atOnce << " at once";
    }
}

}  // namespace
}  // namespace fh
