#pragma once
#include "platform/core/registry.h"

namespace fh {

void registerMenus(Registry& r);            // main menu, start-up, sound, statistics
void registerInLevelControls(Registry& r);  // touch controls and pause menu

}  // namespace fh
