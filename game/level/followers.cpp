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

void FaceTarget::bind(ClassBinder<FaceTarget>& b) {
    b.field("target", &FaceTarget::target);
    b.field("deadZone", &FaceTarget::deadZone);
}

void FaceTarget::start() {
    sprite_ = sibling<SpriteRenderer>();
}

void FaceTarget::tick() {
    if (!target || !sprite_) return;
    float dx = target->position().x - object().position().x;
    if (dx < -deadZone) sprite_->flipX = true;
    if (dx > deadZone) sprite_->flipX = false;
}

}  // namespace fh
