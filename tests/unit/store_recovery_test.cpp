// Files that are not a usable store: kept aside untouched, and a fresh store
// starts; bad rows are skipped; readStoreFile refuses what it cannot read.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/store/store.h"
#include "store_fixture.h"

namespace fh {
namespace {

namespace fs = std::filesystem;

using test::Recorder;

// Builds files by hand, from raw SQL or generated bytes, puts them where a store is expected and
// then opens them. The result is judged from three sides: the files left beside the store under a
// .broken- name, the lines sent to the reporter, and the values a later open returns. Stores are
// closed before their file is read or replaced, so the bytes compared are the final ones. The SQL
// helper also creates its database, since sqlite3_open makes a missing file once something is
// written to it.
void runSql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* err = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err), SQLITE_OK) << err;
    // SQLite allocates the message, so it has to be released with sqlite3_free, which accepts null
    // when there was no error.
    sqlite3_free(err);
    sqlite3_close(db);
}

std::string randomBytes(size_t n) {
    // The fixed seed makes equal lengths give equal bytes, so a test can call this again to get
    // the expected content instead of keeping a copy.
    std::mt19937 rng(1234);
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(rng());
    return s;
}

// A real store with enough rows to span many pages, cut in half.
std::string truncatedStore(const std::string& scratch) {
    {
        auto store = Store::open(scratch, nullptr);
        for (int n = 0; n < 2000; ++n) store->setInt("key" + std::to_string(n), n);
    }
    const std::string bytes = test::readBytes(scratch);
    // The first half still has a valid header, so the damage shows only when the missing pages are
    // needed.
    return bytes.substr(0, bytes.size() / 2);
}

std::string sqliteFile(const std::string& scratch, const std::string& sql) {
    runSql(scratch, sql);
    return test::readBytes(scratch);
}

// Lists the files set aside for one store. The -wal and -shm companions are left out so that a
// kept database counts once. Directory order is unspecified, so callers that expect several files
// must sort.
std::vector<fs::path> keptFiles(const fs::path& dir, const std::string& stem) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        // rfind with position 0 matches only at the start of the name, which makes it a prefix
        // test.
        if (name.rfind(stem + ".broken-", 0) == 0 && name.find("-wal") == std::string::npos &&
            name.find("-shm") == std::string::npos) {
            out.push_back(e.path());
        }
    }
    return out;
}

class StoreRecovery : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.ok()); }
    test::StoreTempDir dir;
    std::string path = dir.file("settings.db");
    Recorder rec;
};

TEST_F(StoreRecovery, UnreadableFileIsKeptAsideAndAFreshStoreStarts) {
    struct Case {
        const char* name;
        std::function<std::string(const std::string& scratch)> make;
    };
    // Each row fails differently: no SQLite header, missing pages, nothing but the 16-byte header
    // string (15 characters and a zero byte), a database without a settings table, and a settings
    // table without the expected columns.
    const Case cases[] = {
        {"random bytes", [](const std::string&) { return randomBytes(8192); }},
        {"truncated store", truncatedStore},
        {"short header", [](const std::string&) { return std::string("SQLite format 3") + '\0'; }},
        {"foreign tables",
         [](const std::string& s) {
             return sqliteFile(s,
                               "CREATE TABLE scores(name TEXT, points INTEGER);"
                               "INSERT INTO scores VALUES('ann', 10);");
         }},
        {"settings with other columns",
         [](const std::string& s) {
             return sqliteFile(s,
                               "CREATE TABLE settings(name TEXT PRIMARY KEY, v);"
                               "INSERT INTO settings VALUES('Coin', 3);");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so the one kept file found below can only come from this
        // case. The scratch file shares it but does not match the settings.db prefix.
        test::StoreTempDir caseDir;
        ASSERT_TRUE(caseDir.ok());
        const std::string file = caseDir.file("settings.db");
        const std::string bytes = c.make(caseDir.file("scratch.db"));
        ASSERT_FALSE(bytes.empty());
        test::writeBytes(file, bytes);

        rec.lines.clear();
        {
            auto store = Store::open(file, rec.reporter());
            store->setInt("B1b", 7);
        }
        const std::vector<fs::path> kept = keptFiles(caseDir.path(), "settings.db");
        ASSERT_EQ(kept.size(), 1u);
        // Compared byte for byte: opening must not have altered the file before setting it aside.
        EXPECT_EQ(test::readBytes(kept[0].string()), bytes);
        ASSERT_EQ(rec.lines.size(), 1u);
        EXPECT_NE(rec.lines[0].find(file), std::string::npos) << rec.lines[0];
        EXPECT_NE(rec.lines[0].find(kept[0].string()), std::string::npos) << rec.lines[0];

        // The fresh store saved and reopens cleanly.
        rec.lines.clear();
        auto store = Store::open(file, rec.reporter());
        EXPECT_EQ(store->getInt("B1b"), 7);
        EXPECT_TRUE(rec.lines.empty()) << rec.lines.front();
        // Still one: the second open must accept the fresh store and not set it aside too.
        EXPECT_EQ(keptFiles(caseDir.path(), "settings.db").size(), 1u);
    }
}

TEST_F(StoreRecovery, KeptFilesAreNeverOverwritten) {
    const std::string first = randomBytes(4096);
    // Shares its first 2048 bytes with the other file and differs after them, so both contents can
    // be told apart.
    const std::string second = first.substr(0, 2048) + "different";
    test::writeBytes(path, first);
    Store::open(path, nullptr).reset();
    test::writeBytes(path, second);
    // The two opens follow each other at once, so a repeated name for the kept file would leave
    // one file where two are expected.
    Store::open(path, nullptr).reset();
    std::vector<fs::path> kept = keptFiles(dir.path(), "settings.db");
    ASSERT_EQ(kept.size(), 2u);
    std::vector<std::string> contents = {test::readBytes(kept[0].string()),
                                         test::readBytes(kept[1].string())};
    std::sort(contents.begin(), contents.end());
    std::vector<std::string> expected = {first, second};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(contents, expected);
}

TEST_F(StoreRecovery, EmptyFilesAndEmptyDatabasesAreFreshStores) {
    for (const bool emptyDb : {false, true}) {
        SCOPED_TRACE(emptyDb ? "empty database" : "empty file");
        // Clears the store saved by the first pass; in that pass there is nothing to remove, which
        // is not an error.
        fs::remove(path);
        if (emptyDb) {
            // Setting the version makes SQLite write its header page without creating a table, so
            // the file is not empty but holds no settings.
            runSql(path, "PRAGMA user_version = 3");
        } else {
            test::writeBytes(path, "");
        }
        rec.lines.clear();
        {
            auto store = Store::open(path, rec.reporter());
            store->setFloat("Coin", 1.5f);
        }
        EXPECT_TRUE(rec.lines.empty()) << rec.lines.front();
        EXPECT_TRUE(keptFiles(dir.path(), "settings.db").empty());
        // The temporary store lives until the end of this statement, so it is closed before the
        // next pass removes the file.
        EXPECT_EQ(Store::open(path, nullptr)->getFloat("Coin"), 1.5f);
    }
}

TEST_F(StoreRecovery, BadRowsAreSkippedAndReported) {
    // The value column has no declared type, so SQLite keeps each value as given. The five bad
    // rows are an unknown type, an int above 2147483647, text for a float, a fraction for an int,
    // and 1e300, which is beyond the float maximum of about 3.4e38.
    runSql(path,
           "CREATE TABLE settings(key TEXT PRIMARY KEY, type TEXT NOT NULL, value NOT NULL);"
           "INSERT INTO settings VALUES('good', 'int', 5), ('half', 'float', 2.5),"
           "('weird', 'bool', 1), ('big', 'int', 10000000000), ('word', 'float', 'abc'),"
           "('real', 'int', 1.5), ('far', 'float', 1e300);");
    auto store = Store::open(path, rec.reporter());
    EXPECT_EQ(store->getInt("good"), 5);
    EXPECT_EQ(store->getFloat("half"), 2.5f);
    for (const char* bad : {"weird", "big", "word", "real", "far"}) {
        EXPECT_EQ(store->typeOf(bad), StoreType::None) << bad;
    }
    // One line for each bad row, and none for the two good ones.
    ASSERT_EQ(rec.lines.size(), 5u);
    for (const std::string& line : rec.lines) {
        EXPECT_NE(line.find("skipped"), std::string::npos) << line;
    }
    // Bad rows alone do not condemn the file; it stays in use as the store.
    EXPECT_TRUE(keptFiles(dir.path(), "settings.db").empty());
    // A skipped key can be written afresh with any type.
    store->setInt("weird", 2);
    store.reset();
    EXPECT_EQ(Store::open(path, nullptr)->getInt("weird"), 2);
}

TEST_F(StoreRecovery, ReadStoreFileReadsSortedAndRefusesWhatIsNotAStore) {
    {
        auto store = Store::open(path, nullptr);
        store->setInt("zeta", 1);
        store->setFloat("alpha", 0.5f);
        store->setInt("Mid", -3);
    }
    std::vector<StoreEntry> e;
    std::string error;
    ASSERT_TRUE(readStoreFile(path, e, error)) << error;
    ASSERT_EQ(e.size(), 3u);
    // Keys sort by byte value, so the capital M (0x4D) comes before the small a (0x61).
    EXPECT_EQ(e[0].key, "Mid");
    EXPECT_EQ(e[0].i, -3);
    EXPECT_EQ(e[1].key, "alpha");
    EXPECT_EQ(e[1].type, StoreType::Float);
    EXPECT_EQ(e[1].f, 0.5f);
    EXPECT_EQ(e[2].key, "zeta");

    const std::string missing = dir.file("missing.db");
    EXPECT_FALSE(readStoreFile(missing, e, error));
    EXPECT_EQ(error, "no store at " + missing);
    // The vector still held three entries from the read above, so a failed read has to empty it.
    EXPECT_TRUE(e.empty());
    // Reading must not create the file it was asked for.
    EXPECT_FALSE(fs::exists(missing));

    const std::string junk = dir.file("junk.db");
    test::writeBytes(junk, randomBytes(4096));
    const std::string foreign = dir.file("foreign.db");
    runSql(foreign, "CREATE TABLE scores(name TEXT)");
    const std::string foreignBytes = test::readBytes(foreign);
    // The folder itself is the third case: a path that exists but is no file.
    for (const std::string& bad : {junk, foreign, dir.path().string()}) {
        SCOPED_TRACE(bad);
        // Cleared so that a message left by the previous case cannot satisfy the check.
        error.clear();
        EXPECT_FALSE(readStoreFile(bad, e, error));
        EXPECT_NE(error.find(bad), std::string::npos) << error;
    }
    EXPECT_EQ(test::readBytes(junk), randomBytes(4096));
    EXPECT_EQ(test::readBytes(foreign), foreignBytes);
}

}  // namespace
}  // namespace fh
