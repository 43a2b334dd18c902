#pragma once
// The right way: a level actor uses the records below it.
#include "game/records/coin_bank.h"
