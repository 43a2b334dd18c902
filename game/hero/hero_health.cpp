/*
 * Binds the health points and maps a hero kind to its component's class name.
 */
#include "game/hero/hero_health.h"

namespace fh {

void HeroHealth::bind(ClassBinder<HeroHealth>& b) {
    b.field("H", &HeroHealth::H);
}

std::string_view healthClassName(HeroKind k) {
    // Indexed by the kind's number, so the order must follow HeroKind.
    constexpr std::string_view names[] = {"PlayerHealth", "PlayerNijaHealth",
                                          "PlayerNijaPlseHealth", "PlayerBntHealth"};
    return names[static_cast<int>(k)];
}

}  // namespace fh
