#pragma once
// The right way: a screen uses the level actors and the records.
#include "game/level/level_goal.h"
#include "game/records/coin_bank.h"
