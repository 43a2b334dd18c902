/*
 * Maps an SDL key code to the game's Key by a plain switch that holds no state; a code without a
 * case gives nullopt, so callers must test the result.
 */
#include "platform/sdl/input_keys.h"

namespace fh {

std::optional<Key> gameKeyOf(SDL_Keycode k) {
    switch (k) {
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        // Key codes follow the keyboard layout: this is the key that types "a", wherever it sits.
        case SDLK_a:
            return Key::A;
        case SDLK_d:
            return Key::D;
        case SDLK_UP:
            return Key::Up;
        case SDLK_w:
            return Key::W;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_e:
            return Key::E;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_AC_BACK:
            return Key::Back;
        default:
            return std::nullopt;
    }
}

}  // namespace fh
