#include "game/level/conveyor.h"

#include <cmath>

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
    float middle = object().position().x + floor_.box->offset.x;
    // The hero's feet over this belt, not over its neighbour.
    if (std::fabs(feet.x - middle) > floor_.box->size.x / 2) return;
    hero->object().setPosition({feet.x + speed * dt, feet.y, feet.z});
}

}  // namespace fh
