// Wrong way: SDL itself, outside the SDL host.
#include <SDL.h>

#include "engine.h"
