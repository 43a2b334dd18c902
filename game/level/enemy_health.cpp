/*
 * Takes sword damage for an ordinary enemy, carries out its death and return, and lands its own
 * blows on the heroes. A sword contact runs onTrigger, then hit and, once health is used up, Die,
 * which stops the AI variants, takes the body out of the simulation and either destroys the object
 * or starts a countdown that tick ends by hiding it. rise goes back to the values start saved.
 * EnemyAttack works apart from this: AttackHit reads the marks in Pay and hurts the marked heroes.
 */
#include "game/level/enemy_health.h"

#include "game/level/contact_tags.h"
#include "game/level/enemy_ai.h"
#include "game/level/hero_health.h"
#include "game/level/kill_count.h"
#include "game/level/level_goal.h"
#include "game/records/hero_record.h"
#include "game/records/level_record.h"

namespace fh {

namespace {

constexpr float kDeadHeightLevel11 = 4.7f;
constexpr float kDeadHeight = -1.251f;
constexpr float kPushAfterBlow = 0.01f;

// The AI variant on one object that watches the given hero.
EnemyAI* variantOn(const Component& from, HeroKind watched) {
    // EnemyAIOf needs its hero kind at compile time, so withHeroKind turns the runtime value into
    // the constant K.
    return withHeroKind(
        watched, [&](auto K) -> EnemyAI* { return from.object().get<EnemyAIOf<K.value>>(); });
}

}  // namespace

void EnemyHealth::bind(ClassBinder<EnemyHealth>& b) {
    b.field("anim", &EnemyHealth::anim, Access::Private);
    b.field("Health", &EnemyHealth::health);
    b.field("health", &EnemyHealth::healthBar);
    b.field("isDead", &EnemyHealth::isDead, Access::Private);
    b.field("enmyC", &EnemyHealth::ai, Access::Private);
    b.field("damage", &EnemyHealth::damage);
    b.field("damageNija", &EnemyHealth::damageNija);
    b.field("back", &EnemyHealth::back);
    b.field("DeleyTime", &EnemyHealth::removeDelay, Access::Private);
    b.field("c", &EnemyHealth::collider, Access::Private);
    b.field("ri", &EnemyHealth::body, Access::Private);
    b.op("Die", &EnemyHealth::Die, Access::Private);
}

void EnemyHealth::start() {
    anim = sibling<Animator>();
    ai = variantOn(*this, HeroKind::Mharb);
    collider = sibling<CircleCollider>();
    body = sibling<Body>();
    started_ = true;
    fullHealth_ = health;
    // Die turns the collider into a trigger, so its first setting is kept for rise.
    if (collider) wasTrigger_ = collider->isTrigger();
}

void EnemyHealth::tick() {
    // Negative means no countdown is running. Zero still counts as one, so a removeDelay of 0
    // hides the object at the next tick.
    if (hideIn_ < 0) return;
    hideIn_ -= deltaTime();
    if (hideIn_ > 0) return;
    hideIn_ = -1;
    object().hide();
}

void EnemyHealth::rise() {
    // Until start has run there is no saved health or trigger setting to return to.
    if (!started_) return;
    health = fullHealth_;
    isDead = false;
    // Cancels a hide still pending from the last death; otherwise tick would hide the risen enemy.
    hideIn_ = -1;
    if (healthBar) healthBar->value = health;
    if (collider) collider->setTrigger(wasTrigger_);
    if (body) body->setSimulated(true);
    if (anim) anim->restart();
    for (HeroKind k : kAllHeroes)
        if (auto* variant = variantOn(*this, k)) variant->rise();
}

void EnemyHealth::onTrigger(const Contact& contact) {
    if (contact.tag == kSwordTag && !hit(damage)) return;
    if (contact.tag == kNijaSwordTag && !hit(damageNija)) return;
    if (healthBar) healthBar->value = health;
}

bool EnemyHealth::hit(float amount) {
    health -= amount;
    // Only the blow that kills counts: two sword contacts in one step must
    // not count one enemy twice.
    if (health > 0 || isDead) return true;
    auto* goal = find<Coll>();
    if (!goal) return false;
    goal->enemiesDefeated += 1;
    auto* kills = find<Enemys>();
    if (!kills) return false;
    kills->total += 1;
    // Sets isDead, which makes later sword contacts leave at the test above without counting
    // again.
    Die();
    return true;
}

void EnemyHealth::Die() {
    if (isDead) return;
    isDead = true;
    if (!anim) return;
    anim->setTrigger("Dead");
    if (!ai) return;
    ai->speed = 0;
    for (HeroKind k : {HeroKind::Nija, HeroKind::NijaPlse, HeroKind::Bnt}) {
        auto* variant = variantOn(*this, k);
        // The steps below need all three of these variants on the object; the first one absent
        // ends the death here.
        if (!variant) return;
        variant->speed = 0;
    }
    auto* record = find<MobileNew>();
    if (!record) return;
    bool level11 = isMarked(record->current(11));
    Vec3 p = object().position();
    object().setPosition({p.x, level11 ? kDeadHeightLevel11 : kDeadHeight, 0.0f});
    log(level11 ? "yse" : "No");
    if (!collider) return;
    collider->setTrigger(true);
    if (!body) return;
    body->setSimulated(false);
    // With back set the object must survive for a later rise, so tick hides it after removeDelay;
    // otherwise it is destroyed after the same delay.
    if (back)
        hideIn_ = removeDelay;
    else
        destroyObject(object(), removeDelay);
}

void EnemyAttack::bind(ClassBinder<EnemyAttack>& b) {
    b.field("Mharb", &EnemyAttack::Mharb, Access::Private);
    b.field("Nija", &EnemyAttack::Nija, Access::Private);
    b.field("NijaPlse", &EnemyAttack::NijaPlse, Access::Private);
    b.field("damage", &EnemyAttack::damage);
    b.field("f", &EnemyAttack::push, Access::Private);
    b.field("pay", &EnemyAttack::pay, Access::Private);
    b.op("AttackHit", &EnemyAttack::AttackHit);
}

void EnemyAttack::start() {
    Mharb = findHeroHealth(*this, HeroKind::Mharb);
    Nija = findHeroHealth(*this, HeroKind::Nija);
    NijaPlse = findHeroHealth(*this, HeroKind::NijaPlse);
    pay = find<Pay>();
}

bool EnemyAttack::hurt(HeroKind k) {
    // Looked up at the blow, so the live hero's component is the one found.
    auto* target = findHeroHealth(*this, k);
    if (!target) return false;
    // A blow that blowLands refuses costs no health but still returns true, so AttackHit goes on
    // to its push; false means no health component was found.
    if (target->blowLands()) target->TakeDamage(damage);
    log("Damage");
    return true;
}

void EnemyAttack::AttackHit() {
    if (!pay) return;
    // Mharb's mark shuts out Nija's, while the other two are tested on their own: with Mharb and
    // NijaPlse both marked, both are hurt.
    if (isMarked(pay->Mharb)) {
        if (!hurt(HeroKind::Mharb)) return;
    } else if (isMarked(pay->Nija)) {
        if (!hurt(HeroKind::Nija)) return;
    }
    if (isMarked(pay->NijaPlse) && !hurt(HeroKind::NijaPlse)) return;
    if (isMarked(pay->Bnt) && !hurt(HeroKind::Bnt)) return;
    // Toward +x in world space, whichever way the attacker faces.
    push.x = kPushAfterBlow;
    object().setPosition(object().position() + push);
}

}  // namespace fh
