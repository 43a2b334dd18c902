/*
 * Loads the kill total from the store at start and writes it back in every tick, so a change to
 * total reaches the store with the next tick.
 */
#include "game/level/kill_count.h"

#include "game/level/level_goal.h"

namespace fh {

void Enemys::bind(ClassBinder<Enemys>& b) {
    b.field("NumEnmyTime", &Enemys::NumEnmyTime);
    b.field("NumEnmy", &Enemys::total);
    b.field("EnmyTime", &Enemys::goal, Access::Private);
    b.op("Dilet", &Enemys::Dilet);
}

void Enemys::start() {
    total = store().getFloat(numKey_);
    goal = find<Coll>();
}

void Enemys::tick() {
    store().setFloat(numKey_, total);
}

}  // namespace fh
