#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace fh {

struct AppOptions {
    bool headless = false;
    std::string script;
    std::string storePath;
    std::string scene;
    std::string contentDir;
    std::string generatedDir;  // build outputs: fonts, atlases, sounds
    std::vector<std::string> extraSceneDirs;
    bool reverseTicks = false;
    std::string record;  // --record FILE: the session as a replayable script
};

int storeCommand(const std::vector<std::string>& args, const std::string& storePath,
                 std::ostream& out, std::ostream& err);
int runHeadless(const AppOptions& opt, std::ostream& out);
int runWindowed(const AppOptions& opt);

}  // namespace fh
