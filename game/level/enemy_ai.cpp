#include "game/level/enemy_ai.h"

namespace fh {

EnemyAI::EnemyAI(HeroKind watched) : watched_(watched) {
    // The Nija variant is made to swing from two units away.
    if (watched == HeroKind::Nija) swingRange = 2;
}

std::string_view enemyAIClassName(HeroKind k) {
    constexpr std::string_view names[] = {"AI", "AINija", "AINijaPlse", "AIBnt"};
    return names[static_cast<int>(k)];
}

void EnemyAI::start() {
    anim = sibling<Animator>();
    audio = find<SoundSource>();
    startSpeed_ = speed;
}

void EnemyAI::rise() {
    speed = startSpeed_;
    alerted = false;
    heroDistance = std::numeric_limits<float>::infinity();
}

void EnemyAI::tick() {
    // A missing or removed hero skips the tick; heroDistance keeps its last value.
    if (!hero) return;
    heroDistance = planarDistance(hero->position(), object().position());
    faceHero();
    if (alerted)
        closeIn();
    else if (heroDistance < alertRange)
        alerted = true;  // alerted; the chase starts next tick
}

void EnemyAI::faceHero() {
    if (!hero) return;
    bool heroOnRight = hero->position().x > object().position().x;
    if (heroOnRight == facingRight) return;
    // Negate, never set: the scene's own orientation is the left-facing one.
    Vec3 s = object().localScale();
    object().setLocalScale({-s.x, s.y, s.z});
    facingRight = heroOnRight;
}

void EnemyAI::closeIn() {
    // Both tests use this tick's distance: at exactly swingRange it steps and swings.
    if (heroDistance >= swingRange) chase();
    if (heroDistance <= swingRange) swing();
}

void EnemyAI::chase() {
    if (!hero) return;
    object().setPosition(
        moveTowardPlanar(object().position(), hero->position(), speed * deltaTime()));
    if (!anim) return;
    anim->setInt("idle", 1);
    anim->setBool("attack", false);
}

void EnemyAI::swing() {
    if (anim) anim->setBool("attack", true);
}

}  // namespace fh
