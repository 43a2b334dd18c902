#pragma once
// The right way: the host uses the core and SDL.
#include <SDL.h>

#include "../core/engine.h"
