#pragma once
// An enemy's health: sword contacts lower it; at 0 or below the kill is
// counted and the enemy dies, stops, drops out of the physics and is removed.
// An enemy that comes back (the arena's guards, kept in a Reserve) is hidden
// instead of removed, and rise() makes it whole again before it is let in.
// EnemyAttack deals an enemy's blow to the active hero.
#include "game/records/hero_kind.h"
#include "platform/animation/animator.h"
#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/physics/body.h"
#include "platform/ui/widgets.h"

namespace fh {

class EnemyAI;
class HeroHealth;
class Pay;

class EnemyHealth : public Component {
public:
    static void bind(ClassBinder<EnemyHealth>& b);
    void start() override;
    void tick() override;
    void onTrigger(const Contact& c) override;
    // Back to the state it started in: full health, alive, in the physics,
    // its animation and its behaviour variants from the beginning. Nothing
    // happens before its start call (it has never been in play).
    void rise();

    float health = 100;     // "Health": health points
    Ref<Slider> healthBar;  // "health"
    float damage = 0;       // lost per contact with a "Sord" collider
    float damageNija = 0;   // lost per contact with a "SordNija" collider
    bool back = false;      // hidden instead of removed after its death, to come back

private:
    // False when a lookup failed and the hit handling ends.
    bool hit(float amount);
    void Die();

    Ref<Animator> anim;
    bool isDead = false;
    Ref<EnemyAI> ai;        // "enmyC": the AI variant on this object (the one watching Mharb)
    float removeDelay = 2;  // "DeleyTime": seconds from death to removal
    Ref<CircleCollider> collider;  // "c"
    Ref<Body> body;                // "ri"

    bool started_ = false;
    float fullHealth_ = 100;   // Health at the start call
    bool wasTrigger_ = false;  // the collider's own setting at the start call
    float hideIn_ = -1;        // seconds until a dead one that comes back hides; below 0: none
};

class EnemyAttack : public Component {
public:
    static void bind(ClassBinder<EnemyAttack>& b);
    void start() override;
    void AttackHit();  // bound to the hit moment of the swing animation

    float damage = 0;

private:
    bool hurt(HeroKind k);  // false when the hero's health is not found

    Ref<HeroHealth> Mharb, Nija, NijaPlse;  // found at start, not used later
    Vec3 push{};                            // "f": the push after a blow, world units
    Ref<Pay> pay;
};

}  // namespace fh
