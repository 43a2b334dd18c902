#pragma once
// Wrong way: the core reaches up into the SDL host.
#include "platform/sdl/window.h"
