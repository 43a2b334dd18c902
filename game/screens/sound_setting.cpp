#include "game/screens/sound_setting.h"

#include "game/records/hero_kind.h"

namespace fh {

void AudioBake::bind(ClassBinder<AudioBake>& b) {
    b.field("aBG", &AudioBake::aBG);
    b.field("a1", &AudioBake::a1, Access::Private);
    b.op("Meut", &AudioBake::Meut);
    b.op("CMeut", &AudioBake::CMeut);
}

void AudioBake::start() {
    aBG = find<SoundSource>();
    a1 = store().getFloat(switchKey_);
}

void AudioBake::tick() {
    store().setFloat(switchKey_, a1);
    if (!aBG) return;
    // Re-applied every tick: a mute made by anything else lasts one frame.
    if (isMarked(a1))
        aBG->unmute();
    else
        aBG->mute();
}

void AudioBake::Meut() {
    if (!aBG) return;
    aBG->mute();
    a1 = 0;
    store().setFloat(switchKey_, 0);
}

void AudioBake::CMeut() {
    if (!aBG) return;
    aBG->unmute();
    a1 = 2;
    store().setFloat(switchKey_, 2);
}

}  // namespace fh
