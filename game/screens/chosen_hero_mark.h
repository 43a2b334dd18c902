#pragma once
// Shows which hero the player will play: of four marks, one per hero (a
// ribbon on each hero's shop card), the active hero's is shown and the
// other three hidden. Read in every tick, so the mark follows choosing,
// buying and the first-run welcome alike. With no hero active, none shows.
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace fh {

class ChosenHeroMark : public Component {
public:
    static void bind(ClassBinder<ChosenHeroMark>& b);

    void tick() override;

    ObjRef Mharb, Nija, NijaPlse, Bnt;  // each hero's mark
};

}  // namespace fh
