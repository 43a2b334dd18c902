/*
 * Turns elapsed time into two states that exclude each other, striking and warning, and shows the
 * bolt and the mark to match. Visibility is changed only when it differs from the state, so the
 * thunder starts once per strike and not in every tick.
 */
#include "game/level/lightning.h"

#include "game/level/beat.h"
#include "platform/audio/sound_source.h"

namespace fh {

void Lightning::bind(ClassBinder<Lightning>& b) {
    b.field("period", &Lightning::period);
    b.field("phase", &Lightning::phase);
    b.field("strike", &Lightning::strike);
    b.field("warn", &Lightning::warn);
    b.field("mark", &Lightning::mark);
    b.field("bolt", &Lightning::bolt);
    b.field("elapsed", &Lightning::elapsed_, Access::Private);
}

void Lightning::start() {
    // Puts the bolt and the mark in step with the phase at once, whatever visibility the scene
    // gave them.
    tick();
}

void Lightning::tick() {
    elapsed_ += deltaTime();
    Beat beat{period, phase, strike};
    bool striking = beat.isOn(elapsed_);
    bool warning = !striking && beat.untilOn(elapsed_) <= warn;
    if (SceneObject* b = bolt.get(); b && b->shownSelf() != striking) {
        b->setShown(striking);
        if (auto* thunder = sibling<SoundSource>(); thunder && striking) thunder->play();
    }
    if (SceneObject* m = mark.get(); m && m->shownSelf() != warning) m->setShown(warning);
}

}  // namespace fh
