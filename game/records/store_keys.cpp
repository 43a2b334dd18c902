/*
 * Builds the store keys of a numbered family by putting each number in place of the pattern's
 * first {}.
 */
#include "game/records/store_keys.h"

#include <string>

namespace fh {

std::vector<StoreKey> keyFamily(std::string_view pattern, int last) {
    std::vector<StoreKey> keys;
    keys.reserve(last + 1);
    // Fills index 0 so that an index equals its member number; hence last + 1 entries.
    keys.emplace_back(std::string());
    const auto at = pattern.find("{}");
    for (int n = 1; n <= last; ++n) {
        std::string name(pattern);
        if (at != std::string_view::npos) name.replace(at, 2, std::to_string(n));
        keys.emplace_back(std::move(name));
    }
    return keys;
}

}  // namespace fh
