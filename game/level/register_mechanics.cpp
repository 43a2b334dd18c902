#include "game/level/jump_pad.h"
#include "game/level/register_level.h"

namespace fh {

void registerMechanics(Registry& r) {
    r.add<JumpPad>("JumpPad");
}

}  // namespace fh
