#pragma once
// Whether the level-19 switch puzzle is solved: the switch state "A" of the
// first live A19 and "M" of the first live M19 both at 1; unsolved when
// either switch is missing. The level goal asks this in level 19.
#include "platform/core/component.h"

namespace fh {

bool puzzleSolved(const Component& from);

}  // namespace fh
