/*
 * Holds a sound source to a stored on/off switch. start loads the switch, tick stores and applies
 * it, and Meut and CMeut change source, field and store together.
 */
#include "game/screens/sound_setting.h"

#include "game/records/hero_kind.h"

namespace fh {

void AudioBake::bind(ClassBinder<AudioBake>& b) {
    b.field("aBG", &AudioBake::source);
    b.field("a1", &AudioBake::switchState, Access::Private);
    b.op("Meut", &AudioBake::Meut);
    b.op("CMeut", &AudioBake::CMeut);
}

void AudioBake::start() {
    source = find<SoundSource>();
    switchState = store().getFloat(switchKey_);
}

void AudioBake::tick() {
    store().setFloat(switchKey_, switchState);
    if (!source) return;
    // Re-applied every tick: a mute made by anything else lasts one frame.
    if (isMarked(switchState))
        source->unmute();
    else
        source->mute();
}

void AudioBake::Meut() {
    if (!source) return;
    source->mute();
    // The field must change along with the store, or the next tick would write the old state back
    // and unmute again.
    switchState = 0;
    store().setFloat(switchKey_, 0);
}

void AudioBake::CMeut() {
    if (!source) return;
    source->unmute();
    switchState = 2;
    store().setFloat(switchKey_, 2);
}

}  // namespace fh
