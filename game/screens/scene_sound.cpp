#include "game/screens/scene_sound.h"

namespace fh {

void Aud::bind(ClassBinder<Aud>& b) {
    b.field("aud", &Aud::aud, Access::Private);
}

void Aud::start() {
    aud = sibling<SoundSource>();
    if (!aud) return;
    aud->play();
}

}  // namespace fh
