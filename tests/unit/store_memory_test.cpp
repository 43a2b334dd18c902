// The in-memory table: types, absent keys, clashes, handles and float text.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/store/store.h"
#include "store_fixture.h"

namespace fh {
namespace {

using test::Recorder;

// A Store made without a path holds its values in memory. The test reaches the same keys through
// StoreKey handles and through plain names, which must agree. A key gets its type from its first
// write; before that it reads as 0 for either type and does not appear in entries().
TEST(StoreMemory, AbsentKeysReadZeroAndFirstWriteFixesType) {
    Store store;
    StoreKey coin("Coin");
    StoreKey level("B1b");
    EXPECT_EQ(store.getInt(level), 0);
    EXPECT_EQ(store.getFloat(coin), 0.0f);
    EXPECT_EQ(store.getInt("Nowhere"), 0);
    EXPECT_EQ(store.getFloat("Nowhere"), 0.0f);
    EXPECT_EQ(store.typeOf("Coin"), StoreType::None);
    // Reads do not make keys appear.
    EXPECT_TRUE(store.entries().empty());

    store.setFloat(coin, 12.5f);
    store.setInt("B1b", 3);
    EXPECT_EQ(store.typeOf("Coin"), StoreType::Float);
    EXPECT_EQ(store.typeOf("B1b"), StoreType::Int);
    // Handles and names reach the same slot, and writes are seen at once.
    EXPECT_EQ(store.getFloat("Coin"), 12.5f);
    EXPECT_EQ(store.getInt(level), 3);
    store.setInt(level, -7);
    EXPECT_EQ(store.getInt("B1b"), -7);
}

// The keys are written as b, a, c and come back in name order. Resolving the handle "aa" by
// reading it must not add a fourth entry.
TEST(StoreMemory, EntriesAreSortedAndHoldOnlyKeysWithValues) {
    Store store;
    store.setInt("b", 2);
    store.setFloat("a", 1.5f);
    store.setInt("c", 3);
    (void)store.getInt(StoreKey("aa"));  // resolved, never written
    const std::vector<StoreEntry> e = store.entries();
    // Stops the test before the indexing below can run past a list that is too short.
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].key, "a");
    EXPECT_EQ(e[0].type, StoreType::Float);
    EXPECT_EQ(e[0].f, 1.5f);
    EXPECT_EQ(e[1].key, "b");
    EXPECT_EQ(e[1].i, 2);
    EXPECT_EQ(e[2].key, "c");
    EXPECT_EQ(e[2].type, StoreType::Int);
}

TEST(StoreMemory, OtherTypeIsRefusedAndReportedOncePerKey) {
    struct Case {
        const char* name;
        bool holdsInt;     // the key's first write
        bool writeOther;   // write the other type, else read it
        const char* line;  // expected report
    };
    // The four cases cover both held types against both a read and a write of the other type. The
    // wording differs: a write is ignored, while a read returns 0.
    const Case cases[] = {
        {"int key, float write", true, true,
         "store: key \"K\" holds an int; a float write was ignored"},
        {"int key, float read", true, false,
         "store: key \"K\" holds an int; a float read returned 0"},
        {"float key, int write", false, true,
         "store: key \"K\" holds a float; an int write was ignored"},
        {"float key, int read", false, false,
         "store: key \"K\" holds a float; an int read returned 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reporter keeps a pointer to rec, so rec is declared before the store and is
        // destroyed after it.
        Recorder rec;
        Store store(rec.reporter());
        StoreKey k("K");
        if (c.holdsInt) {
            store.setInt(k, 5);
        } else {
            store.setFloat(k, 2.5f);
        }
        // The same clash three times over must give a single line, or a game that reads a wrong
        // key in every frame would flood its log.
        for (int repeat = 0; repeat < 3; ++repeat) {
            if (c.holdsInt) {
                if (c.writeOther) {
                    store.setFloat(k, 9.0f);
                } else {
                    EXPECT_EQ(store.getFloat(k), 0.0f);
                }
            } else {
                // The float cases clash through the name and the int cases through the handle, so
                // both ways of reaching a key must report and refuse alike.
                if (c.writeOther) {
                    store.setInt("K", 9);
                } else {
                    EXPECT_EQ(store.getInt("K"), 0);
                }
            }
        }
        ASSERT_EQ(rec.lines.size(), 1u);
        EXPECT_EQ(rec.lines[0], c.line);
        // The held value and type are untouched.
        if (c.holdsInt) {
            EXPECT_EQ(store.getInt(k), 5);
            EXPECT_EQ(store.typeOf("K"), StoreType::Int);
        } else {
            EXPECT_EQ(store.getFloat(k), 2.5f);
            EXPECT_EQ(store.typeOf("K"), StoreType::Float);
        }
    }
}

TEST(StoreMemory, NaNWriteIsIgnoredAndReported) {
    Recorder rec;
    Store store(rec.reporter());
    store.setFloat("Sens", 0.5f);
    store.setFloat("Sens", std::numeric_limits<float>::quiet_NaN());
    // The refused NaN is the first write to this key, and it must not fix a type: Fresh stays at
    // None and could still become an int.
    store.setFloat("Fresh", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(store.getFloat("Sens"), 0.5f);
    EXPECT_EQ(store.typeOf("Fresh"), StoreType::None);
    // One line for each of the two keys, in the order of the writes.
    ASSERT_EQ(rec.lines.size(), 2u);
    EXPECT_NE(rec.lines[0].find("\"Sens\""), std::string::npos);
}

// A handle remembers where it found its key, and that memory is good for one store. Used with
// another store it must look the key up again, or it would read or overwrite a slot that belongs
// to something else.
TEST(StoreMemory, HandleReResolvesInAnotherStore) {
    StoreKey x("x");
    {
        Store first;
        // Fifty keys go in before x, so the place remembered for x lies beyond anything the empty
        // second store has.
        for (int n = 0; n < 50; ++n) first.setInt("pad" + std::to_string(n), n);
        first.setInt(x, 1);
    }
    // A new store may well sit at the old address; the handle must not keep
    // the old slot (which this store does not have).
    auto second = std::make_unique<Store>();
    EXPECT_EQ(second->getInt(x), 0);
    second->setInt(x, 2);
    Store third;
    third.setInt("y", 3);
    // Here y was written before x, while in the second store x is the first key. The handle then
    // goes back and forth between two live stores, and each must keep its own value: 2 and 4.
    third.setInt(x, 4);
    EXPECT_EQ(second->getInt(x), 2);
    EXPECT_EQ(third.getInt(x), 4);
    EXPECT_EQ(third.getInt("y"), 3);
}

TEST(StoreMemory, HandlesFollowWritesMadeElsewhereAndOutliveNewKeys) {
    Store store;
    StoreKey early("Coin");
    StoreKey other("Coin");
    StoreKey level("B1b");
    // Resolved while the key has no type yet.
    EXPECT_EQ(store.getFloat(early), 0.0f);
    EXPECT_EQ(store.getInt(level), 0);
    // The value comes in through another handle and through a name. The handles resolved before
    // the keys had a type must notice it, not keep answering 0.
    store.setFloat(other, 4.5f);
    store.setInt("B1b", 2);
    EXPECT_EQ(store.getFloat(early), 4.5f);
    EXPECT_EQ(store.getInt(level), 2);
    // Many keys added after the handles were resolved leave them good.
    for (int n = 0; n < 5000; ++n) store.setInt("pad" + std::to_string(n), n);
    // The 5000 new keys make the table grow. Handles must still reach their values afterwards, for
    // writing as well as for reading.
    store.setFloat(early, 7.0f);
    store.setInt(level, 3);
    EXPECT_EQ(store.getFloat(other), 7.0f);
    EXPECT_EQ(store.getFloat("Coin"), 7.0f);
    EXPECT_EQ(store.getInt(level), 3);
    EXPECT_EQ(store.getInt("pad4999"), 4999);
    // Once typed, a handle of the other type still clashes.
    EXPECT_EQ(store.getInt(early), 0);
    // The clashing read above returned 0 and left the key a float.
    EXPECT_EQ(store.typeOf("Coin"), StoreType::Float);
}

TEST(StoreMemory, MemoryOnlyStoreKeepsValuesThroughFlushes) {
    Store store;
    store.setInt("a", 1);
    store.flushAsync();
    store.tick(5.0);
    store.flushNow();
    EXPECT_EQ(store.getInt("a"), 1);
    // Flushing a store without a path is allowed and loses nothing, but the values still count as
    // unsaved. Code that waits for hasUnsaved() to turn false would wait forever on such a store.
    EXPECT_TRUE(store.hasUnsaved());  // nowhere to save it
    EXPECT_TRUE(store.path().empty());
}

// The text must be the shortest that reads back as the same float, so 0.1f gives "0.1" and not the
// digits of its exact value. The table includes the ends of the range: 1e-45 is the smallest float
// above zero and 3.4028235e+38 the largest. Minus zero keeps its sign, and an exponent has at
// least two digits, as in 2.5e-05.
TEST(StoreMemory, FloatTextIsShortestRoundTrip) {
    const std::pair<float, const char*> cases[] = {
        {100.0f, "100"},
        {0.1f, "0.1"},
        {-20.0f, "-20"},
        {1.5f, "1.5"},
        {0.0f, "0"},
        {-0.0f, "-0"},
        {1e-45f, "1e-45"},
        {16777216.0f, "16777216"},
        {0.3f, "0.3"},
        {2.5e-5f, "2.5e-05"},
        {3.4028235e38f, "3.4028235e+38"},
    };
    for (const auto& [v, text] : cases) EXPECT_EQ(Store::floatText(v), text);
    // These values are checked by reading the text back, without fixing what the text looks like.
    // None of them is 0, so if from_chars fails and leaves back at 0, the comparison fails too.
    for (float v : {1.0f / 3.0f, 0.7f, 123456.79f, -9.99e-12f, 6.02e23f}) {
        const std::string s = Store::floatText(v);
        float back = 0.0f;
        std::from_chars(s.data(), s.data() + s.size(), back);
        EXPECT_EQ(back, v) << s;
    }
}

}  // namespace
}  // namespace fh
