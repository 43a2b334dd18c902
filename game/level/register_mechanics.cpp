/*
 * Registers nine level components, each under its own class name. The strings are spelled out by
 * hand, so renaming a class leaves its registered name as it was until the string is changed too.
 */
#include "game/level/beaten_count.h"
#include "game/level/conveyor.h"
#include "game/level/fading_stone.h"
#include "game/level/guard_pack.h"
#include "game/level/jump_pad.h"
#include "game/level/lightning.h"
#include "game/level/race_clock.h"
#include "game/level/register_level.h"
#include "game/level/reserve.h"
#include "game/level/timed_spikes.h"

namespace fh {

void registerMechanics(Registry& r) {
    r.add<JumpPad>("JumpPad");
    r.add<TimedSpikes>("TimedSpikes");
    r.add<FadingStone>("FadingStone");
    r.add<GuardPack>("GuardPack");
    r.add<Conveyor>("Conveyor");
    r.add<Lightning>("Lightning");
    r.add<Reserve>("Reserve");
    r.add<RaceClock>("RaceClock");
    r.add<BeatenCount>("BeatenCount");
}

}  // namespace fh
