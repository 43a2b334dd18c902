#pragma once
// The keyboard keys the game knows, by SDL key code.
#include <SDL.h>

#include <optional>

#include "platform/input/input.h"

namespace fh {

// Escape and the phone's back key are game keys too: routeKey (back_key.h)
// turns their presses into a click of the scene's back control.
std::optional<Key> gameKeyOf(SDL_Keycode k);

}  // namespace fh
