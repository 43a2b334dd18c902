/*
 * Shifts the hero that PlatformFloor reports over this belt along x by speed times the tick's
 * seconds: at speed 2, a 0.5 second tick moves him 1 unit.
 */
#include "game/level/conveyor.h"

#include "game/level/hero_move.h"
#include "platform/physics/body.h"

namespace fh {

void Conveyor::bind(ClassBinder<Conveyor>& b) {
    b.field("speed", &Conveyor::speed);
}

void Conveyor::start() {
    floor_.find(*this);
}

void Conveyor::tick() {
    float dt = deltaTime();
    if (dt <= 0 || speed == 0) return;
    PlayerMove* hero = floor_.heroOver(*this, find<PlayerMove>());
    if (!hero) return;
    Vec3 feet = hero->object().position();
    hero->object().setPosition({feet.x + speed * dt, feet.y, feet.z});
}

}  // namespace fh
