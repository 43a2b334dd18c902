#pragma once
// Whether the level-19 switch puzzle is solved: the switch state "A" of the
// first live A19 and "M" of the first live M19 both at 1.
//
// The puzzle's components are not built yet, so this is the one place that
// looks them up by class name (and finds none: unsolved, so the goal of a
// level-19 scene waits). When A19 and M19 exist in this layer, replace the
// body of puzzleSolved() by typed lookups, find<A19>() and find<M19>() and
// their members, and remove the by-name helper.
#include "platform/core/component.h"

namespace fh {

bool puzzleSolved(const Component& from);

}  // namespace fh
