/*
 * Moves the adversary at its target, takes health from the marked heroes when it strikes, and ends
 * the fight when its own health runs out. IdilAttack idles until v sets attacking; from then on
 * tick closes in and sets the animator, and Attack deals the damage. HehlthIdle lowers its health
 * in onTrigger but reacts to defeat in tick, where it looks up IdilAttack and sets its speed to 0,
 * then opens the second talk and switches the camera objects.
 */
#include "game/level/adversary_fight.h"

#include <algorithm>
#include <cmath>

#include "game/level/adversary_dialogue.h"
#include "game/level/contact_tags.h"
#include "game/level/hero_health.h"
#include "game/level/hurt_feedback.h"
#include "game/records/hero_record.h"

namespace fh {

namespace {

constexpr float kStrikeDamage = 40;
constexpr float kSwordDamage = 30;

float planeDistance(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// One step from `from` toward `to` in the x-y plane, at most `step` long and
// never past it; depth 0.
Vec3 stepToward(Vec3 from, Vec3 to, float step) {
    float d = planeDistance(from, to);
    if (d <= step || d == 0) return {to.x, to.y, 0};
    // Scales the offset to length step: from (0, 0) to (3, 4) with step 1, d is 5, k is 0.2 and
    // the result is (0.6, 0.8).
    float k = step / d;
    return {from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k, 0};
}

}  // namespace

void IdilAttack::bind(ClassBinder<IdilAttack>& b) {
    b.field("anim", &IdilAttack::anim, Access::Private);
    b.field("reng", &IdilAttack::strikeRange);
    b.field("Spped", &IdilAttack::speed);
    b.field("vvv", &IdilAttack::attacking, Access::Private);
    b.field("Dis1", &IdilAttack::distance, Access::Private);
    b.field("Player", &IdilAttack::targetObject);
    b.op("v", &IdilAttack::v);
    b.op("Attack", &IdilAttack::Attack);
}

void IdilAttack::start() {
    if (!targetObject) return;
    distance = planeDistance(targetObject->position(), object().position());
    anim = sibling<Animator>();
    if (!anim) return;
    anim->setBool("Wike", false);
}

void IdilAttack::tick() {
    if (!attacking || !targetObject) return;
    Vec3 target = targetObject->position();
    Vec3 self = object().position();
    // Measured before the step below, so the strike test uses the gap as it was at the start of
    // this tick.
    distance = planeDistance(target, self);
    // It keeps closing in also within reach.
    object().setPosition(stepToward(self, target, std::max(0.0f, speed * deltaTime())));
    if (!anim) return;
    if (distance <= strikeRange) {
        anim->setBool("anim", true);
        anim->setBool("Wike", false);
    } else {
        anim->setBool("Wike", true);
    }
}

void IdilAttack::v() {
    attacking = true;
}

void IdilAttack::Attack() {
    auto* pay = find<Pay>();
    if (!pay) return;
    for (HeroKind k : kAllHeroes) {
        if (!isMarked(pay->activeFlag(k))) continue;
        auto* health = findHeroHealth(*this, k);
        if (!health) return;
        // Still reeling from the last blow that landed: this one misses.
        if (!health->blowLands()) continue;
        // Straight at the health, not through TakeDamage; only the knock-out
        // goes through the health's own death (which the goal's end blocks).
        health->hitPoints -= kStrikeDamage;
        if (auto* feedback = health->object().get<HurtFeedback>()) feedback->Hurt();
        // A hero at 100 goes to 60, 20, then -20, so the third strike that lands calls DeadMharb.
        if (health->hitPoints <= 0) health->DeadMharb();
    }
}

void HehlthIdle::bind(ClassBinder<HehlthIdle>& b) {
    b.field("anim", &HehlthIdle::anim, Access::Private);
    b.field("h", &HehlthIdle::hitPoints);
    b.field("tre", &HehlthIdle::defeatHandled, Access::Private);
    b.field("Bar", &HehlthIdle::healthBar);
}

void HehlthIdle::start() {
    if (healthBar) healthBar->value = std::max(0.0f, hitPoints);
}

void HehlthIdle::onTrigger(const Contact& c) {
    if (c.tag != kNijaSwordTag) return;
    // May go below zero, from 100 to -20 on the fourth hit, so the bar gets a value clamped at 0.
    hitPoints -= kSwordDamage;
    if (healthBar) healthBar->value = std::max(0.0f, hitPoints);
    if (auto* feedback = sibling<HurtFeedback>()) feedback->Hurt();
}

void HehlthIdle::tick() {
    anim = sibling<Animator>();
    if (hitPoints > 0) return;
    if (!anim) return;
    anim->setBool("h", true);
    log("mat");
    auto* attack = find<IdilAttack>();
    if (!attack) return;
    // Repeated on each tick after defeat, ahead of the defeatHandled test; attacking stays true,
    // and speed 0 is what keeps the adversary in place.
    attack->speed = 0;
    if (defeatHandled) return;
    defeatHandled = true;
    auto* talk = find<TextIdli>();
    if (!talk || !talk->panel) return;
    talk->panel->show();
    auto* camt = find<Camt>();
    if (!camt) return;
    camt->Cma();
}

}  // namespace fh
