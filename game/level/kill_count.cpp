#include "game/level/kill_count.h"

#include "game/level/level_goal.h"

namespace fh {

void Enemys::bind(ClassBinder<Enemys>& b) {
    b.field("NumEnmyTime", &Enemys::NumEnmyTime);
    b.field("NumEnmy", &Enemys::NumEnmy);
    b.field("EnmyTime", &Enemys::EnmyTime, Access::Private);
    b.op("Dilet", &Enemys::Dilet);
}

void Enemys::start() {
    NumEnmy = store().getFloat(numKey_);
    EnmyTime = find<Coll>();
}

void Enemys::tick() {
    store().setFloat(numKey_, NumEnmy);
}

}  // namespace fh
