// fh-levelmap: level layouts drawn as text, turned into the Tiled maps the
// game loads; see levelmap.h for the layout format.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/levelmap/levelmap.h"
#include "tools/levelmap/overview.h"

namespace {

namespace fs = std::filesystem;
using namespace fh::levelmap;

const char* kUsage =
    "fh-levelmap build LAYOUT.txt MAP.json   turn a layout into the map the game loads\n"
    "fh-levelmap check DIR                   every DIR/NAME.txt has its DIR/NAME.json up to date\n"
    "fh-levelmap layout MAP.json             print a map as a layout\n"
    "fh-levelmap show SCENE.json MAPDIR      a scene's map with its objects drawn over it\n";

// Returns 1 so that a caller can report and set the exit status in one statement, as in `return
// fail(error)`.
int fail(const std::string& message) {
    std::fprintf(stderr, "fh-levelmap: %s\n", message.c_str());
    return 1;
}

// Each comma expression assigns the message and yields false. Parse errors get the path put in
// front because the parser is handed only the text.
bool load(const std::string& path, Layout& layout, std::string& error) {
    std::string text;
    if (!readTextFile(path, text)) return error = "cannot read " + path, false;
    if (!parseLayout(text, layout, error)) return error = path + ": " + error, false;
    return true;
}

int build(const std::string& in, const std::string& out) {
    Layout layout;
    std::string error;
    // Loading comes before the output is opened, since opening an ofstream truncates the file: a
    // broken layout leaves the existing map as it was.
    if (!load(in, layout, error)) return fail(error);
    // Binary mode keeps the line endings as tiledJson made them, which the comparison in check
    // relies on.
    std::ofstream o(out, std::ios::binary);
    o << tiledJson(layout);
    return o ? 0 : fail("cannot write " + out);
}

// A layout counts as stale when it fails to load, or when its map can't be read or differs by even
// one byte from a fresh tiledJson.
int check(const std::string& dir) {
    int stale = 0, checked = 0;
    for (auto& e : fs::directory_iterator(dir)) {
        if (e.path().extension() != ".txt") continue;
        ++checked;
        Layout layout;
        std::string error, map;
        fs::path json = e.path();
        json.replace_extension(".json");
        if (!load(e.path().string(), layout, error)) {
            // The returned 1 is dropped so that the scan goes on and one run reports every stale
            // layout.
            fail(error);
            ++stale;
        } else if (!readTextFile(json.string(), map) || map != tiledJson(layout)) {
            fail(json.string() + " is not built from " + e.path().string() +
                 " (run: fh-levelmap build " + e.path().string() + " " + json.string() + ")");
            ++stale;
        }
    }
    std::printf("%d layouts, %d out of date\n", checked, stale);
    return stale == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string cmd = argc > 1 ? argv[1] : "";
    std::string error, text;
    if (cmd == "build" && argc == 4) return build(argv[2], argv[3]);
    if (cmd == "check" && argc == 3) return check(argv[2]);
    if (cmd == "layout" && argc == 3) {
        Layout layout;
        if (!readTextFile(argv[2], text)) return fail(std::string("cannot read ") + argv[2]);
        if (!layoutFromTiled(text, layout, error)) return fail(argv[2] + std::string(": ") + error);
        std::cout << layoutText(layout);
        return 0;
    }
    if (cmd == "show" && argc == 4) {
        if (!sceneOverview(argv[2], argv[3], text, error)) return fail(error);
        std::cout << text;
        return 0;
    }
    // Unknown commands and wrong argument counts both end here; status 2 tells misuse apart from
    // the 1 of a failed run.
    std::fputs(kUsage, stderr);
    return 2;
}
