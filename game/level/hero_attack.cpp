/*
 * Turns a key press or a touch into sword animation triggers. Both inputs meet in swingChoice,
 * which sets the triggers from the hero and strength records and leaves a request in swingAsked.
 * The tick reads the keyboard first, so a key press is handled in the same tick, then compares the
 * reaches and clears the request.
 */
#include "game/level/hero_attack.h"

#include "game/level/enemy_ai.h"
#include "game/records/hero_record.h"
#include "game/records/strength_upgrades.h"
#include "platform/core/engine.h"

namespace fh {

void Attack::bind(ClassBinder<Attack>& b) {
    b.field("anim", &Attack::anim, Access::Private);
    b.field("EnmyC", &Attack::firstEnemy, Access::Private);
    b.field("attackR", &Attack::attackReach, Access::Private);
    b.field("attack", &Attack::swingAsked, Access::Private);
    b.op("PlayerInput", &Attack::PlayerInput);
    b.op("MobileAttack", &Attack::MobileAttack);
    b.op("StopAttack", &Attack::StopAttack);
}

void Attack::start() {
    anim = sibling<Animator>();
    firstEnemy = find<EnemyAIOf<HeroKind::Mharb>>();
    // Remembered apart from the reference, so requests are still handled with the last known reach
    // once that enemy is gone.
    hadEnemy_ = static_cast<bool>(firstEnemy);
    if (firstEnemy) enemyReach_ = firstEnemy->reach;
}

void Attack::tick() {
    if (!keyboardAttack()) return;
    if (firstEnemy) enemyReach_ = firstEnemy->reach;
    if (swingAsked) {
        // Without an enemy the request stays pending, as the tick stops here.
        if (!hadEnemy_) return;
        if (attackReach < enemyReach_) {
            if (!anim) return;
            anim->setTrigger("Attack");
            anim->setTrigger("DublAttack");
            log("Enme");
        }
    }
    swingAsked = false;
}

bool Attack::swingChoice() {
    // Each active flag is tested on its own, not as an else-chain.
    for (HeroKind k : kAllHeroes) {
        auto* pay = find<Pay>();
        // A failed lookup leaves before swingAsked is set, but triggers already set for an earlier
        // hero stay set.
        if (!pay) return false;
        if (!isMarked(pay->activeFlag(k))) continue;
        auto* strong = find<PayStrong>();
        if (!strong || !anim) return false;
        anim->setTrigger(isMarked(strong->inUse(k)) ? "DublAttack" : "Attack");
    }
    swingAsked = true;
    return true;
}

bool Attack::keyboardAttack() {
    // No press counts as success; only a failed lookup in swingChoice ends the caller's tick.
    if (!engine().input().attackPressed()) return true;
    return swingChoice();
}

void Attack::PlayerInput() {
    keyboardAttack();
}

void Attack::MobileAttack() {
    swingChoice();
}

void Attack::StopAttack() {
    swingAsked = false;
}

}  // namespace fh
