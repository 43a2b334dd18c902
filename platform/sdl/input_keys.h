#pragma once
// The keyboard keys the game knows, by SDL key code.
#include <SDL.h>

#include <optional>

#include "platform/input/input.h"

namespace fh {

std::optional<Key> gameKeyOf(SDL_Keycode k);
// Escape and the phone's back key click the scene's back control.
bool isBackKey(SDL_Keycode k);

}  // namespace fh
