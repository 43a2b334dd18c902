#include "game/register.h"

namespace fh {

void registerProgress(Registry&) {}

}  // namespace fh
