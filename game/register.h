#pragma once
#include "platform/core/registry.h"

namespace fh {

// Registers every component of the game, module by module.
void registerGame(Registry& r);

// One register function per module; registerGame calls them all.
void registerProgress(Registry& r);         // records, shop, economy
void registerHero(Registry& r);             // hero, camera, goal, pick-ups, traps
void registerEnemies(Registry& r);          // enemies, adversary, gates, puzzles
void registerMenus(Registry& r);            // main menu, start-up, sound, statistics
void registerInLevelControls(Registry& r);  // touch controls and pause menu

}  // namespace fh
