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

// Swings between two turn steps about z, (0, 0, 10) and (0, 0, -10):
// down once the object has risen to its top height, up again at -90 degrees.
// With any other z step it stands still.
class RotiionTrap : public Component {
public:
    static void bind(ClassBinder<RotiionTrap>& b);
    void tick() override;

    Vec3 turn{};  // "rotion": degrees per second per unit of Speed, about x, y, z
    float Speed = 0;

private:
    float step = 0;  // "Smooth": this tick's share of the turn (seconds x Speed)
};

// Turns continuously by turn x Speed degrees per second.
class RotiionTrap2 : public Component {
public:
    static void bind(ClassBinder<RotiionTrap2>& b);
    void tick() override;

    Vec3 turn{};  // "rotino": degrees per second per unit of Speed, about x, y, z
    float Speed = 0;

private:
    float step = 0;  // "Smooth": this tick's share of the turn (seconds x Speed)
};

}  // namespace fh
