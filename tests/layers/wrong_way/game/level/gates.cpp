// Wrong way: a level actor reaches up into a screen (the gate must set the
// return-to-menu flag by name instead).
#include "game/screens/in_level_controls.h"
