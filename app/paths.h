#pragma once
#include <string>

namespace fh {

// The content folder: --content, then $FOURHEROES_CONTENT, then the
// content/ folder beside or above the executable (build/../content).
std::string findContentDir(const std::string& argv0, const std::string& override);
// Build outputs (fonts, atlases, sounds): generated/ beside the executable.
std::string generatedDir(const std::string& argv0);
// Where saves live: $XDG_DATA_HOME/fourheroes/settings.db, or
// ~/.local/share/fourheroes/settings.db.
std::string defaultStorePath();

}  // namespace fh
