#pragma once
// A reserve of hidden objects (its children) let into play one by one: the
// arena's guards through its doors, its coins at their places. Every `every`
// seconds of game time (so a pause stops it) the next hidden child is shown,
// as long as fewer than `most` of the released ones are still in play (shown
// and not yet removed: a beaten guard or a taken coin removes itself).
// Released children appear at the doors in turn, or where they stand when
// there are no doors. With `lasts` set, a released child still in play after
// that many seconds goes back into the reserve (a coin nobody took), so the
// floor never fills up with what the player left. A beaten enemy that comes
// back (EnemyHealth `back`) hides itself after its death and is let in again
// later, whole, so a few guards make an endless stream.
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace fh {

class Reserve : public Component {
public:
    static void bind(ClassBinder<Reserve>& b);
    void tick() override;

    float every = 4;  // seconds between two releases
    float first = 1;  // seconds before the first release
    int most = 3;     // released children in play at once, at most
    ObjRef doorA;     // where releases appear, in turn with doorB; unset: in place
    ObjRef doorB;
    float lasts = 0;  // seconds a release stays in play before it goes back; 0: for good

    int released = 0;  // children let out so far

private:
    void takeBackOld();

    bool begun_ = false;  // the first tick has set the wait to `first`
    float wait_ = 0;      // seconds to the next release; at or below 0: as soon as there is room
    size_t cursor_ = 0;   // where the search for the next hidden child begins
    std::vector<std::pair<ObjRef, float>> out_;  // released children and their seconds in play
};

}  // namespace fh
