#include "game/level/followers.h"

#include "game/level/hero_move.h"

namespace fh {

namespace {
constexpr float kCmiOffset = 2.7f;
}  // namespace

void Cmi::tick() {
    if (!followed) return;
    Vec3 p = object().position();
    object().setPosition({followed->position().x - kCmiOffset, p.y, p.z});
}

void HeroMark::follow() {
    // The live hero is the one hero object shown: its movement is the first
    // live PlayerMove. Once it is gone (a death) the mark stays where it was.
    auto* hero = find<PlayerMove>();
    if (!hero) return;
    Vec3 p = object().position();
    object().setPosition({hero->object().position().x, p.y, p.z});
}

}  // namespace fh
