#pragma once
// The adversary of level 20. IdilAttack waits until the first talk calls v,
// then walks at targetObject and strikes (its strike clip's event calls Attack);
// HehlthIdle takes the "SordNija" hits and, once beaten, stops it and opens
// the second talk.
#include <limits>

#include "platform/animation/animator.h"
#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/ui/widgets.h"

namespace fh {

class IdilAttack : public Component {
public:
    static void bind(ClassBinder<IdilAttack>& b);
    void start() override;
    void tick() override;

    void v();       // starts the attack (the end of the first talk)
    void Attack();  // one strike, bound to the strike clip

    float strikeRange = 0;  // "reng": strikes within it, world units
    float speed = 0;        // "Spped": approach speed, world units a second
    ObjRef targetObject;    // "Player": what it goes for (in level 20 a mark on the live hero)

private:
    Ref<Animator> anim;
    bool attacking = false;  // "vvv": started by v(); never cleared
    // "Dis1": to the target in the x-y plane as of the last tick, world units.
    float distance = std::numeric_limits<float>::infinity();
};

class HehlthIdle : public Component {
public:
    static void bind(ClassBinder<HehlthIdle>& b);
    void start() override;
    void tick() override;
    void onTrigger(const Contact& c) override;

    float hitPoints = 100;  // "h": health points
    // "Bar": shows the health on the screen (the boss bar); optional.
    Ref<Slider> healthBar;

private:
    Ref<Animator> anim;
    bool defeatHandled = false;  // "tre": the defeat has been handled
};

}  // namespace fh
