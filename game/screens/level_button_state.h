#pragma once
// What a level button of the menu shows of its level's stored marks:
// locked (the lock over it), cleared (the cleared badge) or simply open.
// The game keeps per level only whether it was cleared, and the stars as
// one total over all levels, so a button can show no stars of its own.
// Read from the level progress record at every tick, so the button is
// right whichever way the marks changed (a level cleared, the progress
// reset, a store that already held them). Levels 21..24 need this: the
// record leaves their lock images alone. The scene keeps these on an
// object that is always live, not on the buttons: a page's buttons start
// only in the frame after the page opens, and would show old marks once.
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace fh {

class LevelButtonState : public Component {
public:
    static void bind(ClassBinder<LevelButtonState>& b);

    void tick() override;

    int32_t level = 0;  // the level number (1..26) of the button
    ObjRef lock;        // shown while the level is locked (optional)
    ObjRef cleared;     // shown while the level is open and cleared (optional)
};

}  // namespace fh
