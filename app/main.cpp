// fourheroes: the game, its headless scenario runner and its save tools.
//
//   fourheroes [--scene NAME] [--store PATH] [--record FILE]
//                                                     play in a window (and record it)
//   fourheroes --headless --script FILE [--store PATH] [--scene-path DIR]...
//              [--tick-order reverse]                 run a scenario
//   fourheroes store dump [--store PATH]              list every saved key
//   fourheroes store get KEY [--store PATH]           print one saved value
//   fourheroes prefs dump [--store PATH]              list the player's preferences
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/paths.h"
#include "platform/store/store_cli.h"

namespace {

void usage() {
    std::fputs(
        "usage:\n"
        "  fourheroes [--scene NAME] [--store PATH] [--record FILE]\n"
        "  fourheroes --headless --script FILE [--store PATH] [--scene-path DIR]... [--tick-order "
        "reverse]\n"
        "  fourheroes store dump [--store PATH]\n"
        "  fourheroes store get KEY [--store PATH]\n"
        "  fourheroes prefs dump [--store PATH]\n",
        stderr);
}

}  // namespace

// All arguments are read before anything runs, so options may stand before, between or after the
// command words: store get KEY --store P leaves store, get and KEY in positional. For an option
// that takes one value, the last one given wins. Wrong usage found here ends with code 2.
int main(int argc, char** argv) {
    fh::AppOptions opt;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the argument after the option and moves i past it, so the loop does not read it
        // again: with --store at 1 and its path at 2, i becomes 2 here and the loop goes on at 3.
        // The value is taken as it stands, even when it begins with a dash.
        auto value = [&](const char* name) -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "fourheroes: %s needs a value\n", name);
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--headless") {
            opt.headless = true;
        } else if (a == "--script") {
            opt.script = value("--script");
        } else if (a == "--store") {
            opt.storePath = value("--store");
        } else if (a == "--record") {
            opt.record = value("--record");
        } else if (a == "--scene") {
            opt.scene = value("--scene");
        } else if (a == "--scene-path") {
            opt.extraSceneDirs.push_back(value("--scene-path"));
        } else if (a == "--content") {
            opt.contentDir = value("--content");
        } else if (a == "--tick-order") {
            std::string v = value("--tick-order");
            if (v != "reverse" && v != "scene") {
                std::fprintf(stderr, "fourheroes: --tick-order takes reverse or scene\n");
                return 2;
            }
            // Giving scene sets this back to false, so it undoes an earlier reverse.
            opt.reverseTicks = v == "reverse";
        } else if (a == "--help" || a == "-h") {
            usage();
            // Has to come after the known options, which begin with a dash too. A command word
            // with a leading dash also ends up here, never in positional.
            return 0;
        } else if (!a.empty() && a[0] == '-') {
            std::fprintf(stderr, "fourheroes: unknown option %s\n", a.c_str());
            usage();
            return 2;
        } else {
            positional.push_back(a);
        }
    }
    // Waits for the end of the loop because --content may come last; without it the override is
    // empty.
    opt.contentDir = fh::findContentDir(argv[0], opt.contentDir);
    opt.generatedDir = fh::generatedDir(argv[0]);

    if (!positional.empty()) {
        if (positional[0] != "store" && positional[0] != "prefs") {
            std::fprintf(stderr, "fourheroes: unknown command %s\n", positional[0].c_str());
            usage();
            return 2;
        }
        // Commands are settled before --headless is looked at, so store or prefs wins when both
        // are given.
        std::string path = opt.storePath.empty() ? fh::defaultStorePath() : opt.storePath;
        if (positional[0] == "prefs")
            return fh::prefsCommand(positional, path, std::cout, std::cerr);
        return fh::storeCommand(positional, path, std::cout, std::cerr);
    }
    if (opt.headless) {
        if (opt.script.empty()) {
            std::fprintf(stderr, "fourheroes: --headless needs --script FILE\n");
            return 2;
        }
        // The store path is passed on as given, empty without --store; the commands above and the
        // window below fall back to the default path instead.
        return fh::runHeadless(opt, std::cout);
    }
    if (opt.storePath.empty()) opt.storePath = fh::defaultStorePath();
    return fh::runWindowed(opt);
}
