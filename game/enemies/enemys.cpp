/*
 * Exposes the two float counters to the binder under their own names.
 */
#include "game/enemies/enemys.h"

namespace fh {

void Enemys::bind(ClassBinder<Enemys>& b) {
    b.field("NumEnmyTime", &Enemys::NumEnmyTime);
    b.field("NumEnmy", &Enemys::NumEnmy);
}

}  // namespace fh
