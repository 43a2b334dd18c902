#pragma once
#include "platform/core/registry.h"

namespace fh {

void registerMenus(Registry& r);            // main menu, sound, statistics
void registerStartup(Registry& r);          // intro, logo, showcase, loading, welcome, services
void registerInLevelControls(Registry& r);  // touch controls and pause menu

}  // namespace fh
