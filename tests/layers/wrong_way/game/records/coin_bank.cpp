// Wrong way: a record reaches up into a level actor.
#include "game/level/level_goal.h"
