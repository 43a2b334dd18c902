/*
 * Records play and stop requests as plain state for an audio backend to read; nothing here
 * produces sound itself.
 */
#include "platform/audio/sound_source.h"

namespace fh {

void SoundSource::bind(ClassBinder<SoundSource>& b) {
    b.field("clip", &SoundSource::clip);
    b.field("loop", &SoundSource::loop);
    b.field("muted", &SoundSource::muted);
    b.field("playOnStart", &SoundSource::playOnStart);
    b.field("volume", &SoundSource::volume);
    b.op("play", &SoundSource::play);
    b.op("stop", &SoundSource::stop);
    b.op("mute", &SoundSource::mute);
    b.op("unmute", &SoundSource::unmute);
}

void SoundSource::start() {
    if (playOnStart) play();
}

void SoundSource::play() {
    // A counter rather than a flag, so a second play() before any stop() still shows as a new
    // request.
    ++plays_;
    stopped_ = false;
}

void SoundSource::stop() {
    stopped_ = true;
}

void registerAudio(Registry& r) {
    r.add<SoundSource>("SoundSource");
}

}  // namespace fh
