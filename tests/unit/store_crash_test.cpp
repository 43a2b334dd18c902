// Kills a process that is busy saving, hundreds of times, and checks the file
// it leaves always opens and holds one whole generation of its writes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/store/store.h"
#include "tests/unit/store_temp_dir.h"

#ifndef STORE_WRITER_PATH
#error "STORE_WRITER_PATH must name the store_writer executable"
#endif

namespace fh {
namespace {

constexpr int kRuns = 300;
constexpr int kKeys = 40;

// Returns the generation the file holds: 0 when nothing was saved yet, -1
// (with a test failure) when keys disagree.
int32_t storedGeneration(const Store& store) {
    const int32_t g = store.getInt("i0");
    for (int k = 0; k < kKeys; ++k) {
        const std::string i = "i" + std::to_string(k);
        const std::string f = "f" + std::to_string(k);
        if (g == 0) {
            EXPECT_EQ(store.typeOf(i), StoreType::None) << i;
            EXPECT_EQ(store.typeOf(f), StoreType::None) << f;
        } else {
            EXPECT_EQ(store.getInt(i), g) << i;
            EXPECT_EQ(store.getFloat(f), static_cast<float>(g) + 0.5f) << f;
        }
    }
    return ::testing::Test::HasFailure() ? -1 : g;
}

TEST(StoreCrash, KilledWriterAlwaysLeavesOneWholeGeneration) {
    test::StoreTempDir dir;
    ASSERT_TRUE(dir.ok());
    const std::string path = dir.file("settings.db");
    std::string writer = STORE_WRITER_PATH;
    std::string pathArg = path;
    char* const argv[] = {writer.data(), pathArg.data(), nullptr};

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> waitMs(1, 40);

    int32_t last = 0;
    for (int run = 0; run < kRuns; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            execv(argv[0], argv);
            _exit(127);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(waitMs(rng)));
        kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "store_writer ended on its own, status " << status;

        std::vector<std::string> reports;
        auto store = Store::open(path, [&](const std::string& line) { reports.push_back(line); });
        ASSERT_TRUE(reports.empty()) << reports.front();
        last = storedGeneration(*store);
        ASSERT_GE(last, 0);
    }
    // The writer got far enough to save, so the checks above saw real data.
    EXPECT_GT(last, 0);
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        EXPECT_EQ(e.path().filename().string().find(".broken-"), std::string::npos) << e.path();
    }
}

}  // namespace
}  // namespace fh
