#pragma once
#include <memory>

#include "platform/core/registry.h"

namespace fh {

class MobileNew;

// The factory of the level progress record: the record's menu side lives in
// the screens, so the layer that has it passes it in (makeLevelRecordMenu).
using MakeLevelRecord = std::unique_ptr<MobileNew> (*)();

// Registers the records, the shop and the economy.
void registerRecords(Registry& r, MakeLevelRecord makeLevelRecord);

}  // namespace fh
