// The worker that writes the store's snapshots: how often it writes while a
// producer keeps posting, and that a drain still writes everything at once.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/store/store.h"
#include "platform/store/store_db.h"
#include "platform/store/store_saver.h"
#include "store_temp_dir.h"

namespace fh::store {
namespace {

using Clock = std::chrono::steady_clock;

TEST(StoreSaver, AFastProducerCostsAFewTransactionsASecondAndDrainWritesTheLast) {
    test::StoreTempDir dir;
    ASSERT_TRUE(dir.ok());
    const std::string path = dir.file("settings.db");
    StoreDb db;
    std::vector<StoreEntry> loaded;
    std::vector<std::string> bad;
    ASSERT_EQ(StoreDb::open(path, db, loaded, bad).status, OpenStatus::Ok);

    const std::string coin = "Coin";
    const std::string level = "B1b";
    uint64_t spent = 0;
    int32_t last = 0;
    {
        StoreSaver saver(std::move(db), path);
        std::vector<StoreRow> rows;
        const Clock::time_point start = Clock::now();
        // A snapshot every millisecond for 0.6 s, the same two keys each time.
        while (Clock::now() - start < std::chrono::milliseconds(600)) {
            ++last;
            const auto version = static_cast<uint32_t>(last);
            rows.push_back({0, version, &coin, StoreType::Float, 0, static_cast<float>(last)});
            rows.push_back({1, version, &level, StoreType::Int, last, 0.0f});
            saver.post(rows);
            EXPECT_TRUE(rows.empty());
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        saver.drain();
        const auto elapsed = Clock::now() - start;
        spent = saver.transactions();
        // One transaction at once, then at most one a gap (the drain's too).
        EXPECT_LE(spent, static_cast<uint64_t>(elapsed / StoreSaver::kGap) + 2);
        EXPECT_TRUE(saver.idle());
    }
    EXPECT_GE(spent, 2u);

    std::vector<StoreEntry> e;
    std::string error;
    ASSERT_TRUE(readStoreFile(path, e, error)) << error;
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].key, "B1b");
    EXPECT_EQ(e[0].i, last);
    EXPECT_EQ(e[1].key, "Coin");
    EXPECT_EQ(e[1].f, static_cast<float>(last));
}

}  // namespace
}  // namespace fh::store
