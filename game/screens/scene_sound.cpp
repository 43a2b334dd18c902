/*
 * Fetches the SoundSource beside it at start and plays it, if there is one.
 */
#include "game/screens/scene_sound.h"

namespace fh {

void Aud::bind(ClassBinder<Aud>& b) {
    b.field("aud", &Aud::source, Access::Private);
}

void Aud::start() {
    source = sibling<SoundSource>();
    if (!source) return;
    source->play();
}

}  // namespace fh
