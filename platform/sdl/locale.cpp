/*
 * Copies the system's preferred locales from SDL into strings, keeping their order, and frees
 * SDL's list.
 */
#include "platform/sdl/locale.h"

#include <SDL.h>

namespace fh {

std::vector<std::string> preferredLanguages() {
    std::vector<std::string> out;
    SDL_Locale* list = SDL_GetPreferredLocales();
    if (!list) return out;
    // An entry with a null language ends the list; a null country leaves the language alone.
    for (SDL_Locale* l = list; l->language; ++l) {
        std::string code = l->language;
        if (l->country) code += std::string("-") + l->country;
        out.push_back(code);
    }
    SDL_free(list);
    return out;
}

}  // namespace fh
