#pragma once
#include "platform/core/registry.h"

namespace fh {

void registerHero(Registry& r);     // hero, camera, goal, pick-ups, traps, platforms
void registerEnemies(Registry& r);  // enemies, adversary, gates, puzzles
// Springboards, beats, belts and spawners of the later levels.
void registerMechanics(Registry& r);

}  // namespace fh
