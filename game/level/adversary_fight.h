#pragma once
// The adversary of level 20. IdilAttack waits until the first talk calls v,
// then walks at Player and strikes (its strike clip's event calls Attack);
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

    float reng = 0;   // strike range, world units
    float Spped = 0;  // approach speed, world units a second
    ObjRef Player;    // what it goes for (in level 20 a mark on the live hero)

private:
    Ref<Animator> anim;
    bool vvv = false;  // attacking; never cleared
    float Dis1 = std::numeric_limits<float>::infinity();
};

class HehlthIdle : public Component {
public:
    static void bind(ClassBinder<HehlthIdle>& b);
    void start() override;
    void tick() override;
    void onTrigger(const Contact& c) override;

    float h = 100;  // health
    // Shows h on the screen (the boss bar); optional.
    Ref<Slider> Bar;

private:
    Ref<Animator> anim;
    bool tre = false;  // the defeat has been handled
};

}  // namespace fh
