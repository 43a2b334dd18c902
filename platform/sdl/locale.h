#pragma once
// The languages the player's system prefers, most wanted first, as SDL
// reports them ("de-AT", "en"); empty when it reports none.
#include <string>
#include <vector>

namespace fh {

std::vector<std::string> preferredLanguages();

}  // namespace fh
