#pragma once
#include "platform/core/registry.h"

namespace fh {

// Registers every component of the game, layer by layer from the bottom
// (game/records/register_records.h, game/level/register_level.h,
// game/screens/register_screens.h), and checks the few names by which a
// lower layer reaches a higher one.
void registerGame(Registry& r);

}  // namespace fh
