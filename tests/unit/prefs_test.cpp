// The player's preferences: their own table in the save, kept across runs,
// never listed among the stored settings, never written to a read-only save.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <sstream>

#include "platform/store/prefs.h"
#include "platform/store/store.h"
#include "platform/store/store_cli.h"
#include "store_temp_dir.h"

namespace fh::test {
namespace {

// Runs the prefs or the store dump command on one file and returns only what it printed. The exit
// code and the error text are dropped, so a failed dump shows up as a text that differs from the
// expected one.
std::string dump(bool prefs, const std::string& path) {
    std::ostringstream out, err;
    if (prefs)
        prefsCommand({"prefs", "dump"}, path, out, err);
    else
        storeCommand({"store", "dump"}, path, out, err);
    return out.str();
}

TEST(Prefs, KeptApartFromTheStoredSettingsAndAcrossRuns) {
    StoreTempDir dir;
    std::string path = dir.file("settings.db");
    {
        // Both are open on the same file at once, so this also checks that neither one's saving
        // disturbs the other's table.
        auto store = Store::open(path, [](const std::string&) {});
        auto prefs = Prefs::open(path, [](const std::string&) {});
        store->setFloat("Coin", 5);
        prefs->set("language", "de");
        prefs->setNumber("music", 40);
        // Set and erased before any save, so the key must be missing from the dump and after
        // reopening.
        prefs->set("gone", "x");
        prefs->erase("gone");
        EXPECT_TRUE(prefs->hasUnsaved());
        prefs->tick(0.5);
        EXPECT_TRUE(prefs->hasUnsaved());  // saved about once a second, not every frame
        // 0.5 + 0.6 = 1.1 seconds since the change, past the one-second mark that the first tick
        // did not reach.
        prefs->tick(0.6);
        EXPECT_FALSE(prefs->hasUnsaved());
        // No tick follows, so only the end of this block can write it; the dump below must still
        // show "effects 0".
        prefs->setNumber("effects", 0);  // saved when the game ends
    }
    EXPECT_EQ(dump(false, path), "Coin float 5\n");
    // Listed by name, not in the order they were set: "effects" was written last.
    EXPECT_EQ(dump(true, path), "effects 0\nlanguage de\nmusic 40\n");
    auto prefs = Prefs::open(path, [](const std::string&) {});
    EXPECT_EQ(prefs->text("language", "en"), "de");
    EXPECT_EQ(prefs->number("music", 100), 40);
    EXPECT_FALSE(prefs->get("gone"));
}

TEST(Prefs, NumbersFallBackWhenAbsentOrNotANumber) {
    Prefs p;
    EXPECT_EQ(p.number("music", 100), 100);
    // "40%" starts with a number, but the whole text must be one. "nan" and "inf" do parse as
    // floating point, yet are refused because they are not finite.
    for (const char* bad : {"", "loud", "40%", "nan", "inf"}) {
        p.set("music", bad);
        EXPECT_EQ(p.number("music", 100), 100) << bad;
    }
    // The loop left "inf" as the stored text, which makes the next set a repeat.
    uint64_t v = p.version();
    p.set("music", "inf");  // unchanged: no new version
    EXPECT_EQ(p.version(), v);
    p.set("music", "-5");
    EXPECT_EQ(p.number("music", 100), -5);
    EXPECT_GT(p.version(), v);
}

TEST(Prefs, AReadOnlySaveIsReadAndNeverChanged) {
    // Root may write any file: there is no read-only file to try.
    if (geteuid() == 0) GTEST_SKIP() << "running as root";
    StoreTempDir dir;
    std::string path = dir.file("settings.db");
    {
        auto store = Store::open(path, [](const std::string&) {});
        // The temporary is destroyed at the end of this statement, which saves "es" before the
        // file is made read-only below.
        Prefs::open(path, [](const std::string&) {})->set("language", "es");
        store->flushNow();
    }
    chmod(path.c_str(), 0444);
    std::string before = readBytes(path);
    std::vector<std::string> said;
    {
        auto prefs = Prefs::open(path, [&](const std::string& m) { said.push_back(m); });
        EXPECT_EQ(prefs->text("language", "en"), "es");
        prefs->set("language", "de");
        prefs->flushNow();
        EXPECT_EQ(prefs->text("language", "en"), "de");  // for this run only
    }
    // Compared after the block, so the save at destruction is covered as well as the explicit
    // flush.
    EXPECT_EQ(readBytes(path), before);
    ASSERT_FALSE(said.empty());
    EXPECT_NE(said[0].find("read-only"), std::string::npos);
    chmod(path.c_str(), 0644);
}

TEST(Prefs, NoFileKeepsThemInMemoryAndDumpSaysSo) {
    StoreTempDir dir;
    std::string path = dir.file("none.db");
    auto prefs = Prefs::open(path, [](const std::string&) {});
    prefs->set("music", "10");
    prefs->flushNow();
    EXPECT_FALSE(std::filesystem::exists(path));
    std::ostringstream out, err;
    // A missing file gives 1, an unknown subcommand 2.
    EXPECT_EQ(prefsCommand({"prefs", "dump"}, path, out, err), 1);
    EXPECT_EQ(prefsCommand({"prefs", "list"}, path, out, err), 2);
}

}  // namespace
}  // namespace fh::test
