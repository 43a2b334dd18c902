#pragma once
// Traps: Trap2 hurts the active hero on a trigger contact; RotiionTrap and
// RotiionTrap2 only turn their objects (blades, swinging bars).
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace fh {

class Trap2 : public Component {
public:
    static void bind(ClassBinder<Trap2>& b);
    void onTrigger(const Contact& c) override;
    void setDamage(float amount) { damage = amount; }  // "damagee"

    float damage = 0;  // health taken per contact
};

// The turning traps: each tick they turn by turn x speed x seconds. They
// differ in the name their scenes give the turn and in when they turn.
class TurningTrap : public Component {
public:
    Vec3 turn{};      // degrees per second per unit of speed, about x, y, z
    float speed = 0;  // "Speed": a factor on the turn

protected:
    template <class T>
    static void bindTurning(ClassBinder<T>& b, const char* turnName) {
        b.template field<Vec3>(turnName, &TurningTrap::turn);
        b.template field<float>("Speed", &TurningTrap::speed);
        b.template field<float>("Smooth", &TurningTrap::step, Access::Private);
    }
    void turnThisTick();

private:
    float step = 0;  // "Smooth": this tick's share of the turn (seconds x speed)
};

// Swings between two turn steps about z, (0, 0, 10) and (0, 0, -10):
// down once the object has risen to its top height, up again at -90 degrees.
// With any other z step it stands still. Its turn is bound as "rotion".
class RotiionTrap final : public TurningTrap {
public:
    static void bind(ClassBinder<RotiionTrap>& b) { bindTurning(b, "rotion"); }
    void tick() override;
};

// Turns continuously. Its turn is bound as "rotino".
class RotiionTrap2 final : public TurningTrap {
public:
    static void bind(ClassBinder<RotiionTrap2>& b) { bindTurning(b, "rotino"); }
    void tick() override { turnThisTick(); }
};

}  // namespace fh
