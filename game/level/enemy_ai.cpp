#include "game/level/enemy_ai.h"

namespace fh {

EnemyAI::EnemyAI(HeroKind watched) : watched_(watched) {
    // The Nija variant is made to swing from two units away.
    if (watched == HeroKind::Nija) AttackR = 2;
}

std::string_view enemyAIClassName(HeroKind k) {
    constexpr std::string_view names[] = {"AI", "AINija", "AINijaPlse", "AIBnt"};
    return names[static_cast<int>(k)];
}

void EnemyAI::start() {
    anim = sibling<Animator>();
    audio = find<SoundSource>();
}

void EnemyAI::tick() {
    // A missing or removed hero skips the tick; Dis1 keeps its last value.
    if (!hero) return;
    Dis1 = planarDistance(hero->position(), object().position());
    Fi();
    if (isP)
        AttackTarger();
    else if (Dis1 < ChasR)
        isP = true;  // alerted; the chase starts next tick
}

void EnemyAI::Fi() {
    if (!hero) return;
    bool heroOnRight = hero->position().x > object().position().x;
    if (heroOnRight == isp) return;
    // Negate, never set: the scene's own orientation is the left-facing one.
    Vec3 s = object().localScale();
    object().setLocalScale({-s.x, s.y, s.z});
    isp = heroOnRight;
}

void EnemyAI::AttackTarger() {
    // Both tests use this tick's distance: at exactly AttackR it steps and swings.
    if (Dis1 >= AttackR) Chass();
    if (Dis1 <= AttackR) SwingOn();
}

void EnemyAI::Chass() {
    if (!hero) return;
    object().setPosition(
        moveTowardPlanar(object().position(), hero->position(), Speed * deltaTime()));
    if (!anim) return;
    anim->setInt("idle", 1);
    anim->setBool("attack", false);
}

void EnemyAI::SwingOn() {
    if (anim) anim->setBool("attack", true);
}

}  // namespace fh
