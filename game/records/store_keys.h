#pragma once
// Store keys of a numbered family, resolved once and shared.
#include <string_view>
#include <vector>

#include "platform/store/store.h"

namespace fh {

// keys[n] is member n of the family ("B{}b" gives keys[1] = "B1b" up to
// keys[last]); keys[0] is unused.
std::vector<StoreKey> keyFamily(std::string_view pattern, int last);

}  // namespace fh
