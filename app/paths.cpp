/*
 * Finds the content, build output and save locations from the environment and the executable's own
 * path, without creating any of them.
 */
#include "app/paths.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace fh {

namespace fs = std::filesystem;

std::string findContentDir(const std::string& argv0, const std::string& override) {
    if (!override.empty()) return override;
    if (const char* env = std::getenv("FOURHEROES_CONTENT"); env && *env) return env;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) exe = fs::absolute(argv0, ec);
    fs::path dir = exe.parent_path();
    // For /g/build/fourheroes this tries /g/build/content, then /g/content, and takes the first
    // holding scenes.json. If neither does, the second is still returned, so the caller has to
    // handle a missing folder.
    for (fs::path candidate : {dir / "content", dir.parent_path() / "content"})
        if (fs::is_regular_file(candidate / "scenes.json", ec)) return candidate.string();
    return (dir.parent_path() / "content").string();
}

std::string generatedDir(const std::string& argv0) {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) exe = fs::absolute(argv0, ec);
    return (exe.parent_path() / "generated").string();
}

std::string defaultStorePath() {
    fs::path base;
    // A relative XDG_DATA_HOME is ignored, as the XDG specification asks, and HOME is tried next.
    if (const char* xdg = std::getenv("XDG_DATA_HOME");
        xdg && *xdg && fs::path(xdg).is_absolute()) {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = fs::path(home) / ".local" / "share";
    } else {
        base = fs::current_path();
    }
    return (base / "fourheroes" / "settings.db").string();
}

}  // namespace fh
