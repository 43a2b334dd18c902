// `fourheroes store dump|get`: what players and support see of a save.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/store/store.h"
#include "platform/store/store_cli.h"
#include "store_temp_dir.h"

namespace fh::test {
namespace {

// Runs the store command in-process on a real file and captures its exit code and both streams.
// The tests write a store or a junk file first, then compare what dump and get print. Exit code 1
// stands for a file that cannot be read and 2 for an unknown subcommand.
struct CliRun {
    int rc;
    std::string out, err;
};

CliRun cli(std::vector<std::string> args, const std::string& path) {
    std::ostringstream out, err;
    int rc = storeCommand(args, path, out, err);
    return {rc, out.str(), err.str()};
}

TEST(StoreCli, DumpListsKeysSortedWithTypesAndShortestFloats) {
    StoreTempDir dir;
    std::string path = dir.file("settings.db");
    {
        // No flush is called, so the test counts on the values being in the file once the block
        // has destroyed the store.
        auto store = Store::open(path, [](const std::string&) {});
        store->setFloat("NjmNum", 7);
        store->setInt("B1b", 2);
        store->setFloat("Coin", 0.1f);
        store->setInt("B10v", -3);
    }
    auto r = cli({"store", "dump"}, path);
    EXPECT_EQ(r.rc, 0);
    // B10v comes before B1b because keys compare by character and 0 sorts before b.
    EXPECT_EQ(r.out, "B10v int -3\nB1b int 2\nCoin float 0.1\nNjmNum float 7\n");
    EXPECT_EQ(cli({"store", "get", "Coin"}, path).out, "0.1\n");
    EXPECT_EQ(cli({"store", "get", "Absent"}, path).out, "0\n");
}

TEST(StoreCli, UnreadableFilesExitOneWithAMessageAndAreLeftAlone) {
    StoreTempDir dir;
    std::string missing = dir.file("none.db");
    auto r = cli({"store", "dump"}, missing);
    EXPECT_EQ(r.rc, 1);
    EXPECT_NE(r.err.find("cannot read the store"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(missing)) << "looking never creates a save";

    std::string junk = dir.file("junk.db");
    writeBytes(junk, std::string(4096, 'x'));
    EXPECT_EQ(cli({"store", "get", "Coin"}, junk).rc, 1);
    // The junk must survive byte for byte: a failed read may not repair or replace the file.
    EXPECT_EQ(readBytes(junk), std::string(4096, 'x'));
    EXPECT_EQ(cli({"store", "frob"}, junk).rc, 2);
}

}  // namespace
}  // namespace fh::test
