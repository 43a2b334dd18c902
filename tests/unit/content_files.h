#pragma once
// The game's own content folder (content/ of this checkout) and whole-file
// reads, for the tests that check the real content.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fh::test {

inline const std::filesystem::path& contentDir() {
    static const std::filesystem::path dir =
        std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "content";
    return dir;
}

inline std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace fh::test
