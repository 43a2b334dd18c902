#pragma once
// Starts the hero's sword swing: the single or, with the active hero's
// strength upgrade in use, the double swing; from key E or the touch button.
#include "platform/animation/animator.h"
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace fh {

class EnemyAI;

class Attack : public Component {
public:
    static void bind(ClassBinder<Attack>& b);

    void start() override;
    void tick() override;

    void PlayerInput();   // the keyboard attack (key E went down this frame)
    void MobileAttack();  // the touch attack, also while paused
    void StopAttack();

private:
    // Sets one trigger per active hero flag; false when a lookup failed.
    bool swingChoice();
    bool keyboardAttack();

    Ref<Animator> anim;
    Ref<EnemyAI> firstEnemy;  // "EnmyC": the first enemy of the scene, fixed at start
    float attackReach = 0;    // "attackR": the hero's reach, world units (set in the scene)
    bool swingAsked = false;  // "attack": requested since the last tick
    // The reach of firstEnemy, kept for when its object has been removed.
    bool hadEnemy_ = false;
    float enemyReach_ = 0;
};

}  // namespace fh
