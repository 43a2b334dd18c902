#pragma once
// The level progress record's store keys, resolved once for every record.
#include <vector>

#include "platform/store/store.h"

namespace fh {

struct MarkKeys {
    std::vector<StoreKey> b, t, v;  // B{n}b, B{n}t, B{n}v; index n = level n
    std::vector<StoreKey> nwdi;     // Nwdi1..Nwdi3
};
const MarkKeys& markKeys();

}  // namespace fh
