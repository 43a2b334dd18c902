/*
 * Passes one registry through the five module functions in turn.
 */
#include "game/register.h"

namespace fh {

void registerGame(Registry& r) {
    registerProgress(r);
    registerHero(r);
    registerEnemies(r);
    registerMenus(r);
    registerInLevelControls(r);
}

}  // namespace fh
