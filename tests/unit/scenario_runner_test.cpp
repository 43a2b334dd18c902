// The scenario runner's commands, checks, output and exit codes.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/runner/scenario.h"
#include "store_temp_dir.h"
#include "test_components.h"

namespace fh::test {
namespace {

namespace fs = std::filesystem;

// Runs scenario scripts end to end in a fresh temporary folder. The constructor registers the test
// components and writes two scenes and the scene list. run() then saves a script beside them,
// hands the paths to runScenario and returns its exit code, leaving the printed text in output.
// Across these tests 0 means that the checks held, 1 that a check failed and 2 that a line could
// not be carried out. A later run() in the same test overwrites both the script and output but
// sees the same scene files.
class Runner : public ::testing::Test {
protected:
    StoreTempDir dir;
    Registry registry;
    std::string output;

    Runner() {
        registerTestComponents(registry);
        // The scripts below lean on these values: the space in front of 250, the Box at 1 2 3, and
        // a Probe with f at 1 that refers to the Label and the Box by name. P has no "pos", so it
        // sits at 0.
        write("scenes/S.json", R"({"objects": [
          {"name": "Label", "components": [{"class": "Label", "text": " 250"}]},
          {"name": "Music", "components": [{"class": "SoundSource"}]},
          {"name": "Box", "tag": "Not", "pos": [1, 2, 3], "components": [{"class": "Animator"}]},
          {"name": "P", "components": [{"class": "Probe", "label": "Label", "obj": "Box", "f": 1}]}]})");
        write("scenes/T.json", R"({"objects": []})");
        // The order of this list gives the build indexes: S is 0 and T is 1, which is why
        // load-index 1 ends in scene T.
        write("scenes.json", R"({"scenes": ["S", "T"]})");
    }
    void write(const std::string& rel, const std::string& text) {
        // An ofstream does not create folders, so the parent has to exist before the file is
        // opened.
        fs::create_directories((dir.path() / rel).parent_path());
        // The stream is a temporary, so it is flushed and closed when the statement ends and the
        // runner can read the whole text right after.
        std::ofstream(dir.path() / rel) << text;
    }
    int run(const std::string& script, const std::string& store = "") {
        write("script.txt", script);
        ScenarioOptions o;
        o.scriptPath = (dir.path() / "script.txt").string();
        // With an empty path the run keeps its store in a folder of its own under TMPDIR and
        // removes it at the end; a real path gives a store that later runs can open again.
        o.storePath = store;
        o.sceneDirs = {(dir.path() / "scenes").string()};
        o.sceneList = (dir.path() / "scenes.json").string();
        std::ostringstream out;
        int rc = runScenario(registry, o, out);
        output = out.str();
        return rc;
    }
};

TEST_F(Runner, ChecksPassAndTheLastLineCountsThem) {
    // In the text check the first space after label separates and the second belongs to the value.
    // A coordinate may be skipped with _ or left off at the end, and a dot stands for the
    // component's own object. The called add shows after the next frame: f is still 2.5 right
    // after the call and 3.5 one frame later.
    int rc = run(R"(# comment
load S
frames 1
expect scene S
expect field Probe f 1
set Probe f 2.5
expect field Probe f 2.5
set Probe flag true
expect field Probe flag true
expect text Probe label  250
expect shown Probe obj
expect pos Probe obj 1 2 3
expect pos Probe . 0 0 _
set-pos Probe obj 4 5 6
expect pos Probe obj 4 5
call Probe add 1
expect field Probe f 2.5
frames 1
expect field Probe f 3.5
call Probe hideObj
frames 1
expect hidden Probe obj
expect unmuted SoundSource .
expect timescale 1
load-index 1
frames 1
expect scene T
)");
    EXPECT_EQ(rc, 0) << output;
    // The script holds 15 expect lines; other commands such as set, call and frames are not
    // counted.
    EXPECT_NE(output.find("15 passed, 0 failed"), std::string::npos) << output;
}

TEST_F(Runner, AFailedCheckPrintsTheLineAndWhatItGot) {
    int rc = run("load S\nframes 1\nexpect field Probe f 9\nexpect text Probe label 250\n");
    EXPECT_EQ(rc, 1);
    EXPECT_NE(output.find("FAIL line 3: expect field Probe f 9 (got 1)"), std::string::npos)
        << output;
    EXPECT_NE(output.find("FAIL line 4: expect text Probe label 250 (got \" 250\")"),
              std::string::npos)
        << output;
    EXPECT_NE(output.find("0 passed, 2 failed"), std::string::npos);
}

TEST_F(Runner, PrintsShowValuesInScriptOrder) {
    int rc =
        run("store-int B1b 2\nload S\nframes 1\nprint store-int B1b\nprint field Probe f\n"
            "print scene\nprint memory\nprint memory now\n");
    EXPECT_EQ(rc, 2) << output;
    std::istringstream lines(output);
    std::string line;
    for (const char* want : {"B1b = 2", "Probe.f = 1", "scene = S"}) {
        // The assert stops the test when output runs short, so a line left from the round before
        // is not compared again.
        ASSERT_TRUE(std::getline(lines, line));
        EXPECT_EQ(line, want);
    }
    // The resident memory, which a soak run watches stay flat.
    ASSERT_TRUE(std::getline(lines, line));
    long kb = 0;
    // Room for the two characters that %2s may store and the closing zero.
    char unit[3] = {};
    ASSERT_EQ(std::sscanf(line.c_str(), "memory = %ld %2s", &kb, unit), 2) << line;
    EXPECT_GT(kb, 1000);
    EXPECT_STREQ(unit, "KB");
    ASSERT_TRUE(std::getline(lines, line));
    // rfind with position 0 can match at the start alone, so this tests that the line begins with
    // the error.
    EXPECT_EQ(line.rfind("ERROR line 8: ", 0), 0u) << line;
}

// The script also puts \r behind the number in frames 1, so a file with Windows line ends has to
// read the same. The one expect being counted shows that the lines after the blank ones were still
// carried out.
TEST_F(Runner, LinesOfOtherBlanksAreBlankLines) {
    // A vertical tab or a form feed alone on a line is no command: it was
    // read as one with no name.
    EXPECT_EQ(run("load S\n\v\nframes 1\r\n\f \t\n  \v\f\r\nexpect scene S\n"), 0) << output;
    EXPECT_NE(output.find("1 passed, 0 failed"), std::string::npos) << output;
}

TEST_F(Runner, StoreCommandsAndRestartKeepTheStore) {
    std::string store = (dir.path() / "keep.db").string();
    // The values must survive restart inside one run, and a key that was not written reads 0
    // without an error.
    int rc = run(R"(store-int B1b 2
store-float Coin 0.1
expect store-int B1b 2
restart
expect store-int B1b 2
expect store-float Coin 0.1
expect store-int Never 0
)",
                 store);
    EXPECT_EQ(rc, 0) << output;
    // This script writes nothing, so the 2 can come from nowhere but the file the first run left.
    EXPECT_EQ(run("expect store-int B1b 2\n", store), 0)
        << "a --store file outlives the run: " << output;
}

TEST_F(Runner, TriggersAndLogWindows) {
    // Box carries the tag Not. Neither event touches f, which still has the 1 from the scene file.
    int rc = run(R"(load S
frames 1
trigger Probe Not
collide Probe Trap
frames 1
expect field Probe f 1
clear-triggers
)");
    EXPECT_EQ(rc, 0) << output;
}

// One script that must end with 2, and a piece of the output it must produce.
struct BadLine {
    const char* script;
    const char* error;
};

class RunnerErrors : public Runner, public ::testing::WithParamInterface<BadLine> {};

TEST_P(RunnerErrors, ExitWithTwoAndNameTheLine) {
    EXPECT_EQ(run(GetParam().script), 2) << output;
    EXPECT_NE(output.find(GetParam().error), std::string::npos) << output;
}

// "No class" and "no live" are separate errors: Button is registered but scene S holds none. Index
// 9 is past the two listed scenes. 3000000000 is above the int limit of 2147483647, and 1e39 is
// above the largest float, about 3.4e38. The frame count 9223372036854775807 fits a 64-bit integer
// and is refused all the same.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunnerErrors,
    ::testing::Values(BadLine{"load Nowhere\n", "ERROR line 1: no scene Nowhere"},
                      BadLine{"load S\nframes 1\ncall Nobody x\n", "ERROR line 3: no class Nobody"},
                      BadLine{"load S\nframes 1\ncall Button click\n",
                              "ERROR line 3: no live Button"},
                      BadLine{"load S\nframes 1\nset Probe nope 1\n", "has no field nope"},
                      BadLine{"load S\nframes 1\ncall Probe fly\n", "has no operation fly"},
                      BadLine{"load S\nframes 1\ncall Probe add\n", "needs a number argument"},
                      BadLine{"load S\nframes 1\nexpect hidden Probe f\n", "does not reference"},
                      BadLine{"key down Q\n", "ERROR line 1: no key Q"},
                      BadLine{"frames 0\n", "ERROR line 1"}, BadLine{"jump\n", "unknown command"},
                      BadLine{"load-index 9\n", "no scene at build index 9"},
                      // Numbers the game cannot hold are refused, never cast.
                      BadLine{"store-int K 3000000000\n", "ERROR line 1"},
                      BadLine{"store-int K 1e300\n", "ERROR line 1"},
                      BadLine{"store-int K inf\n", "ERROR line 1"},
                      BadLine{"store-float K 1e39\n", "ERROR line 1"},
                      BadLine{"store-float K nan\n", "ERROR line 1"},
                      BadLine{"load S\nframes 1e300\n", "ERROR line 2"},
                      BadLine{"load S\nframes inf\n", "ERROR line 2"},
                      BadLine{"load S\nframes 9223372036854775807\n", "ERROR line 2"},
                      BadLine{"dt nan\n", "ERROR line 1"}, BadLine{"dt inf\n", "ERROR line 1"},
                      BadLine{"dt -inf\n", "ERROR line 1"},
                      BadLine{"load S\nframes 1\nset Probe f 1e39\n", "ERROR line 3"},
                      BadLine{"load S\nframes 1\nset Probe i 1e10\n", "ERROR line 3"},
                      BadLine{"load-index 1e300\n", "ERROR line 1"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(Runner, LargestNumbersThatFitAreTaken) {
    // Both ends of the 32-bit range are written and read back, so the range check must include its
    // limits.
    EXPECT_EQ(run("store-int K 2147483647\nexpect store-int K 2147483647\n"
                  "store-int M -2147483648\nexpect store-int M -2147483648\n"),
              0)
        << output;
}

// A run that crashed leaves its throw-away store behind; the next run
// removes the folders of processes that are gone and no others.
TEST_F(Runner, FoldersOfCrashedRunsAreRemovedByTheNextRun) {
    // The child supplies the id of a process that has certainly ended. It must be waited for,
    // because an ended child keeps its id in the process table until its parent collects it.
    const pid_t dead = fork();
    ASSERT_GE(dead, 0);
    // _exit skips the exit handlers and stream buffers copied from the test process, which would
    // otherwise run or be written twice.
    if (dead == 0) _exit(0);
    ASSERT_EQ(waitpid(dead, nullptr, 0), dead);
    const fs::path tmp = dir.path() / "tmp";
    const fs::path left = tmp / ("fourheroes-scenario-" + std::to_string(dead) + "-abc123");
    // The parent of this test stands for another run that is still going, so its folder must stay.
    const fs::path alive = tmp / ("fourheroes-scenario-" + std::to_string(getppid()) + "-abc123");
    const fs::path other = tmp / "fourheroes-scenario-notapid";
    for (const fs::path& p : {left, alive, other}) fs::create_directories(p);
    // A file inside means the folder cannot be removed as an empty one; its contents have to go
    // too.
    std::ofstream(left / "settings.db") << "left";

    const char* old = std::getenv("TMPDIR");
    // Copied before setenv, which may invalidate the pointer that getenv returned.
    const std::string saved = old ? old : "";
    setenv("TMPDIR", tmp.c_str(), 1);
    const int rc = run("store-int K 1\n");
    // Put back before the checks, so later tests in this process see the old value. A variable
    // that was not set is removed again, since set to empty is a different state.
    if (old)
        setenv("TMPDIR", saved.c_str(), 1);
    else
        unsetenv("TMPDIR");
    EXPECT_EQ(rc, 0) << output;
    EXPECT_FALSE(fs::exists(left));
    EXPECT_TRUE(fs::exists(alive));
    EXPECT_TRUE(fs::exists(other));
    // The run's own folder is gone too.
    size_t count = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(tmp)) ++count;
    // The two are alive and other; a third would be left or the folder of the run itself.
    EXPECT_EQ(count, 2u);
}

TEST_F(Runner, ABrokenSceneIsAContentError) {
    write("scenes/Broken.json",
          R"({"objects": [{"name": "X", "components": [{"class": "Nope"}]}]})");
    EXPECT_EQ(run("load Broken\nframes 1\n"), 2);
    EXPECT_NE(output.find("ERROR line 2: content error"), std::string::npos) << output;
    EXPECT_NE(output.find("Broken.json"), std::string::npos) << output;
}

// A script may mean a load to fail, to look at the scene that stays; only
// the scene it names is let through, and every other error still ends the
// run with 2.
TEST_F(Runner, OnlyATolerantScriptsOwnFailedLoadGoesOn) {
    write("scenes/Broken.json",
          R"({"objects": [{"name": "X", "components": [{"class": "Nope"}]}]})");
    // Format 9 is newer than the loader reads, so this scene fails for another reason than Broken
    // does.
    write("scenes/Other.json", R"({"format": 9, "objects": []})");
    struct Case {
        const char* script;
        int rc;
        const char* says;
    };
    const Case cases[] = {
        {"load S\nframes 1\ntolerate-load-error Broken\nload Broken\nframes 2\nexpect scene S\n", 0,
         "load failed as expected: "},
        {"load S\nframes 1\ntolerate-load-error Broken\nload Other\nframes 2\n", 2,
         "ERROR line 5: content error: "},
        {"tolerate-load-error Other\nload S\nframes 1\nload Broken\nframes 1\n", 2,
         "ERROR line 5: content error: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_EQ(run(c.script), c.rc) << output;
        EXPECT_NE(output.find(c.says), std::string::npos) << output;
    }
}

}  // namespace
}  // namespace fh::test
