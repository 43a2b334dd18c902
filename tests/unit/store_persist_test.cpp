// Saving to and loading from the store file.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/store/store.h"
#include "store_fixture.h"

namespace fh {
namespace {

using test::Recorder;

// Drives a Store over a real file in a temporary folder. Values go in through string keys or
// StoreKey handles, and the outcome is judged by reopening the path or by reading the file with
// readStoreFile. Where a store is closed without a flush, the end of its scope or reset() is the
// save under test, so the next open has to come after it. Report lines gather in rec and are
// counted, so an extra report fails a test just as a missing one does. Floats are compared by bits
// where == would take -0 for 0.
bool sameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

class StorePersist : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running on a folder that was not made.
    void SetUp() override { ASSERT_TRUE(dir.ok()); }
    std::unique_ptr<Store> open() { return Store::open(path, rec.reporter()); }

    test::StoreTempDir dir;
    // Initialised from dir, so it must stay declared after it. The save folder is left for
    // Store::open to create.
    std::string path = dir.file("save/settings.db");
    Recorder rec;
};

TEST_F(StorePersist, ValuesSurviveCloseAndReopen) {
    const std::pair<const char*, int32_t> ints[] = {{"B1b", 1},
                                                    {"zero", 0},
                                                    {"neg", -1},
                                                    {"min", std::numeric_limits<int32_t>::min()},
                                                    {"max", std::numeric_limits<int32_t>::max()}};
    // Values that a lossy round trip would change: 0.1 and 1/3 have no exact binary form, 1e-45f
    // is the smallest subnormal, and -0 would pass for 0 under ==.
    const std::pair<const char*, float> floats[] = {
        {"Coin", 100.0f},   {"Sens", 0.1f},
        {"Mharb", -20.0f},  {"third", 1.0f / 3.0f},
        {"tiny", 1e-45f},   {"huge", std::numeric_limits<float>::max()},
        {"negzero", -0.0f}, {"inf", std::numeric_limits<float>::infinity()},
    };
    {
        auto store = open();
        // No flush follows these writes; closing the store at the end of the block has to save
        // them.
        for (const auto& [k, v] : ints) store->setInt(k, v);
        for (const auto& [k, v] : floats) store->setFloat(k, v);
        EXPECT_EQ(store->path(), path);
    }
    auto store = open();
    for (const auto& [k, v] : ints) {
        EXPECT_EQ(store->typeOf(k), StoreType::Int) << k;
        EXPECT_EQ(store->getInt(k), v) << k;
    }
    for (const auto& [k, v] : floats) {
        EXPECT_EQ(store->typeOf(k), StoreType::Float) << k;
        EXPECT_TRUE(sameBits(store->getFloat(k), v)) << k << " = " << store->getFloat(k);
    }
    // The stored row fixes the type.
    store->setFloat("B1b", 2.0f);
    // B1b was loaded as an int, so the float write changes nothing and leaves one report line.
    EXPECT_EQ(store->getInt("B1b"), 1);
    ASSERT_EQ(rec.lines.size(), 1u);
    EXPECT_NE(rec.lines[0].find("float write was ignored"), std::string::npos);
}

TEST_F(StorePersist, CreatesMissingFoldersAndReportsNothingWhenAllIsWell) {
    {
        auto store = open();
        store->setInt("a", 1);
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
    auto store = open();
    EXPECT_EQ(store->getInt("a"), 1);
    // front() is evaluated only when the check fails, and then the list is not empty.
    EXPECT_TRUE(rec.lines.empty()) << rec.lines.front();
}

TEST_F(StorePersist, UnchangedWritesLeaveNothingUnsaved) {
    auto store = open();
    StoreKey coin("Coin");
    StoreKey level("B2t");
    EXPECT_FALSE(store->hasUnsaved());
    store->setFloat(coin, 3.5f);
    store->setInt(level, 2);
    EXPECT_TRUE(store->hasUnsaved());
    store->flushNow();
    EXPECT_FALSE(store->hasUnsaved());
    store->setFloat(coin, 3.5f);
    store->setInt(level, 2);
    // The same key by name instead of by handle: both routes must find the value 2 already there.
    store->setInt("B2t", 2);
    EXPECT_FALSE(store->hasUnsaved());
    store->setInt(level, 3);
    EXPECT_TRUE(store->hasUnsaved());
    store->flushNow();
    EXPECT_FALSE(store->hasUnsaved());
}

TEST_F(StorePersist, OnlyARealChangeThroughAHandleIsUnsaved) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        float held;
        float written;
        bool change;
    };
    // Zeros of different sign count as a change although they compare equal, while a refused NaN
    // must leave 2.5 in place and nothing to save.
    const Case cases[] = {
        {"same value", 2.5f, 2.5f, false},   {"other value", 2.5f, 2.75f, true},
        {"-0 over 0", 0.0f, -0.0f, true},    {"0 over -0", -0.0f, 0.0f, true},
        {"-0 over -0", -0.0f, -0.0f, false}, {"NaN is refused", 2.5f, nan, false},
    };
    auto store = open();
    StoreKey key("Sens");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->setFloat(key, c.held);
        // Saves the held value first, so that a raised flag can only come from the write under
        // test.
        store->flushNow();
        ASSERT_FALSE(store->hasUnsaved());
        store->setFloat(key, c.written);
        EXPECT_EQ(store->hasUnsaved(), c.change);
        EXPECT_TRUE(sameBits(store->getFloat(key), c.change ? c.written : c.held));
        store->flushNow();
    }
    // The refused NaN was reported; nothing else was.
    ASSERT_EQ(rec.lines.size(), 1u);
    EXPECT_NE(rec.lines[0].find("NaN"), std::string::npos) << rec.lines[0];
    // Closes the first store before the path is opened again; the last case held 2.5 and its NaN
    // was refused, so 2.5 is expected.
    store.reset();
    EXPECT_TRUE(sameBits(open()->getFloat("Sens"), 2.5f));
}

TEST_F(StorePersist, AsyncFlushThenCloseKeepsTheLatestValues) {
    {
        auto store = open();
        StoreKey a("a");
        store->setInt(a, 1);
        store->setFloat("f", 0.25f);
        store->flushAsync();
        // Changed again after its snapshot went to the worker.
        store->setInt(a, 2);
        store->flushAsync();
        // No flush is asked for after these last two writes. Closing must save them and must not
        // let an older snapshot, with a at 1 or 2, end up as the final state.
        store->setInt(a, 3);
        store->setInt("b", 4);
    }
    std::vector<StoreEntry> e;
    std::string error;
    ASSERT_TRUE(readStoreFile(path, e, error)) << error;
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].key, "a");
    EXPECT_EQ(e[0].i, 3);
    EXPECT_EQ(e[1].i, 4);
    EXPECT_EQ(e[2].f, 0.25f);
}

// Waits for the worker; bounded so a broken flush fails instead of hanging.
bool settles(const Store& store) {
    // At least ten seconds in all: 10000 polls with a sleep of 1 ms each.
    for (int n = 0; n < 10000 && store.hasUnsaved(); ++n) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Asks once more, so a save that finished during the last sleep still counts.
    return !store.hasUnsaved();
}

// Gives -1 for an unreadable file and 0 for an absent key, so callers should look for values other
// than these two.
int32_t onDisk(const std::string& path, const std::string& key) {
    std::vector<StoreEntry> e;
    std::string error;
    if (!readStoreFile(path, e, error)) return -1;
    for (const StoreEntry& entry : e) {
        if (entry.key == key) return entry.i;
    }
    return 0;
}

TEST_F(StorePersist, TickSavesOnItsOwnOnceASecondHasPassed) {
    auto store = open();
    store->setInt("a", 1);
    store->tick(0.5);
    // Neither step reaches a second alone; 0.5 + 0.6 = 1.1 does. The second round, 0.4 + 0.7,
    // shows that the timer fires again after a save.
    store->tick(0.6);
    ASSERT_TRUE(settles(*store));
    EXPECT_EQ(onDisk(path, "a"), 1);
    store->setInt("a", 2);
    store->tick(0.4);
    store->tick(0.7);
    ASSERT_TRUE(settles(*store));
    EXPECT_EQ(onDisk(path, "a"), 2);
}

TEST_F(StorePersist, NowhereToSaveGivesAWorkingMemoryStore) {
    // A regular file where the folder should be: no one can create it.
    test::writeBytes(dir.file("blocker"), "x");
    const std::string blocked = dir.file("blocker/save/settings.db");
    auto store = Store::open(blocked, rec.reporter());
    ASSERT_NE(store, nullptr);
    store->setInt("a", 5);
    // Must not add a second report: the count below still expects the single line.
    store->flushNow();
    EXPECT_EQ(store->getInt("a"), 5);
    ASSERT_EQ(rec.lines.size(), 1u);
    EXPECT_NE(rec.lines[0].find("progress will not be saved"), std::string::npos) << rec.lines[0];
    EXPECT_EQ(test::readBytes(dir.file("blocker")), "x");
}

}  // namespace
}  // namespace fh
