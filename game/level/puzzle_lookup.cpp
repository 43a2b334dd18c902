/*
 * Looks both switches up afresh on each call, so no solved state is stored here.
 */
#include "game/level/puzzle_lookup.h"

#include "game/level/switch_puzzle.h"

namespace fh {

bool puzzleSolved(const Component& from) {
    const PuzzleSwitch* a = findSwitch(from, SwitchId::A);
    const PuzzleSwitch* m = findSwitch(from, SwitchId::M);
    return a && m && a->on() && m->on();
}

}  // namespace fh
