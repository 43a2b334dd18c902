/*
 * Makes sound sources usable from scenes and works out group volumes. Nothing is played here:
 * play() and stop() only record requests, read through playCount() and stopRequested().
 */
#include "platform/audio/sound_source.h"

#include <algorithm>

#include "platform/store/prefs.h"

#include "platform/core/load_limits.h"

namespace fh {

// A setting of 40 gives 0.4, and 150 is clamped to 100 and gives 1.
float groupVolume(const Prefs& prefs, bool music) {
    return std::clamp(prefs.number(music ? "music" : "effects", 100), 0.0f, 100.0f) / 100;
}

namespace {

// Clips are looked up by name in the sound folders; a name must stay there.
std::string soundProblem(const SoundSource& s) {
    // A source with no clip passes the check.
    if (s.clip.empty()) return {};
    std::string p = limits::contentPathProblem(s.clip);
    return p.empty() ? p : "SoundSource.clip \"" + s.clip + "\" " + p;
}

}  // namespace

void SoundSource::bind(ClassBinder<SoundSource>& b) {
    b.field("clip", &SoundSource::clip);
    b.field("loop", &SoundSource::loop);
    b.field("muted", &SoundSource::muted);
    b.field("playOnStart", &SoundSource::playOnStart);
    b.field("volume", &SoundSource::volume);
    b.check(&soundProblem);
    b.op("play", &SoundSource::play);
    b.op("stop", &SoundSource::stop);
    b.op("mute", &SoundSource::mute);
    b.op("unmute", &SoundSource::unmute);
}

void SoundSource::start() {
    if (playOnStart) play();
}

// Two calls raise the count by two, and a play after a stop withdraws the stop request.
void SoundSource::play() {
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
