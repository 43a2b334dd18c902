#include "game/hero/hero_health.h"
#include "game/register.h"

namespace fh {

void registerHero(Registry& r) {
    for (HeroKind k : kAllHeroes)
        r.add<HeroHealth>(std::string(healthClassName(k)),
                          [k] { return std::make_unique<HeroHealth>(k); });
}

}  // namespace fh
