/*
 * Fills the registry, passing the records layer the menu-side factory for its level record, and
 * checks the cross-layer names last, once their classes are registered.
 */
#include "game/register.h"

#include "game/level/register_level.h"
#include "game/records/register_records.h"
#include "game/records/upper_layers.h"
#include "game/screens/level_record_menu.h"
#include "game/screens/register_screens.h"

namespace fh {

void registerGame(Registry& r) {
    registerRecords(r, makeLevelRecordMenu);
    registerHero(r);
    registerMechanics(r);
    registerEnemies(r);
    registerMenus(r);
    registerStartup(r);
    registerInLevelControls(r);
    checkUpperLayers(r);
}

}  // namespace fh
