#include "game/register.h"

namespace fh {

void registerMenus(Registry&) {}

}  // namespace fh
