// Saves that are damaged, claim a newer format, sit in a folder the game
// may not write, or were left half made by a kill: the player keeps every
// row that can be read, the file itself is kept as found, and the save
// inspector sees what the game sees.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/store/store.h"
#include "platform/store/store_cli.h"
#include "tests/unit/store_temp_dir.h"

#ifndef STORE_WRITER_PATH
#error "STORE_WRITER_PATH must name the store_writer executable"
#endif

namespace fh {
namespace {

namespace fs = std::filesystem;

struct Lines {
    std::vector<std::string> lines;
    StoreReporter reporter() {
        return [this](const std::string& line) { lines.push_back(line); };
    }
    bool any(const std::string& part) const {
        for (const std::string& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    std::string all() const {
        std::string s;
        for (const std::string& l : lines) s += l + "\n";
        return s;
    }
};

struct Dump {
    int rc;
    std::string out, err;
};

Dump dump(const std::string& path) {
    std::ostringstream out, err;
    const int rc = storeCommand({"store", "dump"}, path, out, err);
    return {rc, out.str(), err.str()};
}

// The files of a folder and their bytes.
std::map<std::string, std::string> snapshot(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(dir))
        files[e.path().filename().string()] = test::readBytes(e.path().string());
    return files;
}

std::vector<fs::path> keptAside(const fs::path& dir) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (name.find(".broken-") != std::string::npos && name.find("-wal") == std::string::npos &&
            name.find("-shm") == std::string::npos)
            out.push_back(e.path());
    }
    return out;
}

class StoreSalvage : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.ok()); }
    test::StoreTempDir dir;
    std::string path = dir.file("settings.db");
    Lines rec;

    // A save as the game leaves it after a clean quit.
    void writeSave() {
        auto store = Store::open(path, nullptr);
        store->setFloat("Coin", 100);
        store->setInt("B1b", 2);
        store->setInt("B2b", 2);
        store->setFloat("Mharb", 2);
    }
    // Changes the first `from` after `after` in the file to `to`.
    void patch(const std::string& after, const std::string& from, const std::string& to) {
        std::string bytes = test::readBytes(path);
        const size_t at = bytes.find(after + from);
        ASSERT_NE(at, std::string::npos) << after + from;
        bytes.replace(at + after.size(), from.size(), to);
        test::writeBytes(path, bytes);
    }
};

TEST_F(StoreSalvage, OneRowThatFailsTheTableCheckCostsOnlyThatRow) {
    writeSave();
    // One bit of the type of B1b flipped: 'int' becomes 'inu', which the
    // table's CHECK refuses.
    patch("B1b", "int", "inu");
    const std::string damaged = test::readBytes(path);

    // The inspector shows the readable rows and names the unreadable one.
    const Dump before = dump(path);
    EXPECT_EQ(before.rc, 0) << before.err;
    EXPECT_NE(before.out.find("Coin float 100\n"), std::string::npos) << before.out;
    EXPECT_EQ(before.out.find("B1b"), std::string::npos) << before.out;
    EXPECT_NE(before.err.find("key \"B1b\" has unknown type \"inu\""), std::string::npos)
        << before.err;

    {
        auto store = Store::open(path, rec.reporter());
        EXPECT_EQ(store->getFloat("Coin"), 100);
        EXPECT_EQ(store->getInt("B2b"), 2);
        EXPECT_EQ(store->getFloat("Mharb"), 2);
        EXPECT_EQ(store->typeOf("B1b"), StoreType::None);
        // The player is owed a notice until it is dismissed.
        EXPECT_EQ(store->openNote(), StoreOpenNote::DamagedKeptAside);
        store->dismissOpenNote();
        EXPECT_EQ(store->openNote(), StoreOpenNote::None);
    }
    EXPECT_TRUE(rec.any("with the 3 rows that could be read")) << rec.all();
    EXPECT_TRUE(rec.any("not copied from")) << rec.all();
    EXPECT_TRUE(rec.any("key \"B1b\" has unknown type \"inu\"")) << rec.all();
    const std::vector<fs::path> kept = keptAside(dir.path());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(test::readBytes(kept[0].string()), damaged);
    EXPECT_TRUE(rec.any(kept[0].string())) << rec.all();

    // The rows were written into the fresh store at once.
    rec.lines.clear();
    auto again = Store::open(path, rec.reporter());
    EXPECT_TRUE(rec.lines.empty()) << rec.all();
    EXPECT_EQ(again->openNote(), StoreOpenNote::None);
    EXPECT_EQ(again->getFloat("Coin"), 100);
    EXPECT_EQ(again->getInt("B2b"), 2);
    EXPECT_EQ(dump(path).out, "B2b int 2\nCoin float 100\nMharb float 2\n");
}

TEST_F(StoreSalvage, ADamagedPageCostsOnlyTheRowsOnIt) {
    constexpr int kKeys = 3000;
    constexpr size_t kPage = 4096;
    {
        auto store = Store::open(path, nullptr);
        for (int n = 0; n < kKeys; ++n) store->setInt("key" + std::to_string(n), n);
    }
    const std::string whole = test::readBytes(path);
    ASSERT_GT(whole.size(), 20 * kPage);
    struct Case {
        const char* what;
        char pageType;  // the first byte of a b-tree leaf page
        bool rowsLost;
    };
    const Case cases[] = {
        {"a page of the table", 0x0D, true},
        {"a page of the key index", 0x0A, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const fs::path& p : keptAside(dir.path())) fs::remove(p);
        // Wipe the first page of that kind past the middle of the file.
        std::string bytes = whole;
        size_t at = (bytes.size() / kPage / 2) * kPage;
        while (at < bytes.size() && bytes[at] != c.pageType) at += kPage;
        ASSERT_LT(at, bytes.size());
        for (size_t n = 0; n < kPage; ++n) bytes[at + n] = static_cast<char>(0xA5 ^ n);
        test::writeBytes(path, bytes);

        const Dump looked = dump(path);
        EXPECT_EQ(looked.rc, 0) << looked.err;
        EXPECT_NE(looked.err.find("the file is damaged"), std::string::npos) << looked.err;

        rec.lines.clear();
        size_t kept = 0;
        {
            auto store = Store::open(path, rec.reporter());
            for (int n = 0; n < kKeys; ++n) {
                const std::string key = "key" + std::to_string(n);
                if (store->typeOf(key) == StoreType::None) continue;
                EXPECT_EQ(store->getInt(key), n) << key;
                ++kept;
            }
        }
        EXPECT_TRUE(rec.any("rows that could be read")) << rec.all();
        if (c.rowsLost) {
            // One page holds a few hundred rows at most.
            EXPECT_GT(kept, static_cast<size_t>(kKeys) - 400) << rec.all();
            EXPECT_LT(kept, static_cast<size_t>(kKeys));
            EXPECT_TRUE(rec.any("not copied from")) << rec.all();
        } else {
            EXPECT_EQ(kept, static_cast<size_t>(kKeys));
        }
        ASSERT_EQ(keptAside(dir.path()).size(), 1u);
        EXPECT_EQ(test::readBytes(keptAside(dir.path())[0].string()), bytes);
    }
}

TEST_F(StoreSalvage, AHeaderClaimingANewerFormatIsCopiedIntoAFreshStore) {
    writeSave();
    // Byte 18 of the header: the format a writer must know. SQLite opens a
    // file claiming 3 read-only, which used to stay so forever.
    std::string bytes = test::readBytes(path);
    bytes[18] = 3;
    test::writeBytes(path, bytes);
    {
        auto store = Store::open(path, rec.reporter());
        EXPECT_EQ(store->getFloat("Coin"), 100);
        EXPECT_EQ(store->getInt("B1b"), 2);
        store->setFloat("Coin", 150);
    }
    EXPECT_TRUE(rec.any("newer file format (write version 3)")) << rec.all();
    EXPECT_TRUE(rec.any("with the 4 rows that could be read")) << rec.all();
    ASSERT_EQ(keptAside(dir.path()).size(), 1u);
    EXPECT_EQ(test::readBytes(keptAside(dir.path())[0].string()), bytes);

    rec.lines.clear();
    auto again = Store::open(path, rec.reporter());
    EXPECT_TRUE(rec.lines.empty()) << rec.all();
    EXPECT_EQ(again->getFloat("Coin"), 150);
    EXPECT_EQ(again->getInt("B2b"), 2);
}

TEST_F(StoreSalvage, AJournalLeftByAKillDuringTheFirstCreationOpensForBoth) {
    // The files a kill left while the very first store was being made: the
    // database and the journal that undoes its half-made first page.
    const std::string fixture = std::string(FH_FIXTURE_DIR) + "/store/first_run.db";
    fs::copy_file(fixture, path);
    fs::copy_file(fixture + "-journal", path + "-journal");
    const auto found = snapshot(dir.path());

    const Dump looked = dump(path);
    EXPECT_EQ(looked.rc, 0) << looked.err;
    EXPECT_EQ(looked.out, "");
    EXPECT_EQ(snapshot(dir.path()), found) << "looking changes nothing";

    {
        auto store = Store::open(path, rec.reporter());
        EXPECT_EQ(store->getFloat("Coin"), 0);
        store->setFloat("Coin", 5);
    }
    EXPECT_TRUE(rec.lines.empty()) << rec.all();
    EXPECT_TRUE(keptAside(dir.path()).empty());
    EXPECT_EQ(dump(path).out, "Coin float 5\n");
}

// Runs `check` in a child process that may read the folder but not write
// it (as the unprivileged user when run as root), and returns its exit
// status: 0 when every check held.
int inReadOnlyFolder(const fs::path& folder, const std::function<bool()>& check) {
    const bool root = geteuid() == 0;
    // Root may write anywhere; the child drops to nobody, who may only read.
    chmod(folder.c_str(), root ? 0755 : 0555);
    for (const auto& e : fs::directory_iterator(folder)) chmod(e.path().c_str(), 0644);
    const pid_t pid = fork();
    if (pid == 0) {
        if (root && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    chmod(folder.c_str(), 0700);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

TEST_F(StoreSalvage, ASaveInAFolderTheGameMayNotWriteIsShownAndNotSaved) {
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"after a clean quit", [this] { writeSave(); }},
        {"with a log left by a kill and no index beside it",
         [this] {
             std::string writer = STORE_WRITER_PATH, arg = path;
             char* const argv[] = {writer.data(), arg.data(), nullptr};
             // A log that holds a whole save: on a busy machine the writer
             // may be killed before it made one, so it is given longer.
             const auto logWithRows = [this] {
                 if (!fs::exists(path + "-wal")) return false;
                 test::StoreTempDir copy;
                 for (const char* side : {"", "-wal"})
                     fs::copy_file(path + side, copy.file("settings.db") + side);
                 std::vector<StoreEntry> rows;
                 std::string error;
                 return readStoreFile(copy.file("settings.db"), rows, error) && !rows.empty();
             };
             for (int attempt = 0; attempt < 50 && !logWithRows(); ++attempt) {
                 const pid_t pid = fork();
                 if (pid == 0) {
                     execv(argv[0], argv);
                     _exit(127);
                 }
                 std::this_thread::sleep_for(std::chrono::milliseconds(60 + 20 * attempt));
                 kill(pid, SIGKILL);
                 waitpid(pid, nullptr, 0);
             }
             fs::remove(path + "-shm");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::StoreTempDir caseDir;
        path = caseDir.file("settings.db");
        c.make();
        // What the save holds, read from a copy the reading may change.
        test::StoreTempDir copyDir;
        for (const auto& e : fs::directory_iterator(caseDir.path()))
            fs::copy_file(e.path(), copyDir.path() / e.path().filename());
        std::vector<StoreEntry> want;
        std::string error;
        ASSERT_TRUE(readStoreFile(copyDir.file("settings.db"), want, error)) << error;
        ASSERT_FALSE(want.empty());
        const auto found = snapshot(caseDir.path());

        const std::string file = path;
        const int status = inReadOnlyFolder(caseDir.path(), [&] {
            Lines lines;
            auto store = Store::open(file, lines.reporter());
            bool ok = store->entries().size() == want.size();
            for (const StoreEntry& e : want)
                ok = ok && (e.type == StoreType::Int ? store->getInt(e.key) == e.i
                                                     : store->getFloat(e.key) == e.f);
            ok = ok && lines.lines.size() == 1 && lines.any("progress will not be saved");
            ok = ok && store->openNote() == StoreOpenNote::NotSaving;
            store->setFloat("Coin", 999);
            store->flushNow();
            const Dump looked = dump(file);
            return ok && looked.rc == 0 && looked.out.find(want[0].key) != std::string::npos;
        });
        EXPECT_EQ(status, 0);
        EXPECT_EQ(snapshot(caseDir.path()), found) << "nothing written, nothing added";
    }
}

}  // namespace
}  // namespace fh
