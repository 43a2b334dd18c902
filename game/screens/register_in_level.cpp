/*
 * Registers MobileGood, the in-level controls component, under its class name.
 */
#include "game/screens/register_screens.h"

#include "game/screens/in_level_controls.h"

namespace fh {

void registerInLevelControls(Registry& r) {
    r.add<MobileGood>("MobileGood");
}

}  // namespace fh
