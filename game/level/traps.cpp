/*
 * Passes a trigger contact's damage on to the active hero, and rotates trap objects by an amount
 * scaled with the tick's length.
 */
#include "game/level/traps.h"

#include "game/level/contact_tags.h"
#include "game/level/hero_health.h"
#include "game/records/hero_record.h"

namespace fh {

namespace {
constexpr Vec3 kTurnUp{0, 0, 10};
constexpr Vec3 kTurnDown{0, 0, -10};
constexpr float kTopHeight = 4.56f;    // where the swing turns down
constexpr float kBottomTurn = -90.0f;  // where it turns up again
}  // namespace

void Trap2::bind(ClassBinder<Trap2>& b) {
    b.field("damage", &Trap2::damage);
    b.op("damagee", &Trap2::setDamage);
}

void Trap2::onTrigger(const Contact& c) {
    if (c.tag != kHeroTag) return;
    log("playeeeer");
    if (!damageActiveHero(*this, damage)) return;
    log("player");
}

void TurningTrap::turnThisTick() {
    // At speed 2 and a tick of 0.02 seconds the step is 0.04, so a turn of 10 moves the object 0.4
    // degrees.
    step = deltaTime() * speed;
    object().rotate(turn * step);
}

void RotiionTrap::tick() {
    // The whole vector is compared, so a turn with z 10 but a nonzero x passes the test below and
    // rotates without reversing.
    if (turn == kTurnUp && object().position().y >= kTopHeight) {
        turn = kTurnDown;
        log("t");
    } else if (turn == kTurnDown && object().localRotation().z <= kBottomTurn) {
        turn = kTurnUp;
        log("t");
        return;  // the turn back starts next tick
    }
    if (turn.z != 10 && turn.z != -10) return;
    turnThisTick();
}

}  // namespace fh
