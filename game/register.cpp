#include "game/register.h"

namespace fh {

void registerGame(Registry&) {}

}  // namespace fh
