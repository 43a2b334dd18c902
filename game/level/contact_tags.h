#pragma once
// The contact tags the level's colliders carry (the scene sets them on the
// objects) and the level actors test.
#include <string_view>

namespace fh {

// On the heroes' colliders: what coins, chests, trap triggers, gates, the
// goal (and the puzzle switches) answer to.
inline constexpr std::string_view kHeroTag = "Not";
// On solid trap objects: a hero that runs into one is hurt.
inline constexpr std::string_view kTrapTag = "Trap";
// On the heroes' sword hit objects: what an enemy's health answers to.
inline constexpr std::string_view kSwordTag = "Sord";
// On Nija's sword hit objects: enemies take their damageNija from it (and
// the adversary answers only to this one).
inline constexpr std::string_view kNijaSwordTag = "SordNija";

}  // namespace fh
