#pragma once
// `fourheroes store dump` and `fourheroes store get KEY`: read-only looks at
// a save, for players and support. Exit status 0, or 1 when the file cannot
// be read, 2 for a wrong command line.
#include <ostream>
#include <string>
#include <vector>

namespace fh {

int storeCommand(const std::vector<std::string>& args, const std::string& storePath,
                 std::ostream& out, std::ostream& err);
// `fourheroes prefs dump`: the player's preferences (KEY VALUE lines), which
// `store dump` never lists.
int prefsCommand(const std::vector<std::string>& args, const std::string& storePath,
                 std::ostream& out, std::ostream& err);

}  // namespace fh
