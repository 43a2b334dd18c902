/*
 * Registers the enemy counter component under the class name "Enemys".
 */
#include "game/enemies/enemys.h"
#include "game/register.h"

namespace fh {

void registerEnemies(Registry& r) {
    r.add<Enemys>("Enemys");
}

}  // namespace fh
