/*
 * Registers the in-level controls, separately from the menu components.
 */
#include "game/frontend/mobile_good.h"
#include "game/register.h"

namespace fh {

void registerInLevelControls(Registry& r) {
    r.add<MobileGood>("MobileGood");
}

}  // namespace fh
