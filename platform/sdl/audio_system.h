#pragma once
// Sound: follows every SoundSource of the scene once per frame, after the
// ticks, and plays what they ask through SDL_mixer.
//
//  - A new play request (playCount grew) starts the clip from its start,
//    looping if the source loops; a source plays one sound at a time.
//  - volume x the player's group volume (music or effects, groupVolume)
//    x (muted ? 0 : 1) is applied every frame: muting is immediate
//    and unmuting brings back the same playing sound.
//  - stop() stops it. Sources of a scene being unloaded stop. A hidden or
//    removed object's looping sound stops; a one-shot is let finish, so a
//    coin that hides itself on pickup still chimes.
//  - With no sound device everything runs silent (said once); missing
//    clips are reported once each, naming the file, and the game goes on.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/engine.h"

namespace fh {

class SoundSource;
class Prefs;

struct AudioSettings {
    // Clips are NAME.wav, looked up in soundDir, then in musicDir.
    std::string soundDir = "generated/sounds";
    std::string musicDir = "generated/music";
    // Sounds at once; a play with every channel busy is dropped.
    int channels = 16;
    // The player's volumes; full volume when null.
    const Prefs* prefs = nullptr;
    // Missing clips and a missing device; standard error when empty.
    std::function<void(const std::string&)> report;
};

class AudioSystem : public System {
public:
    // True when no device could be opened.
    virtual bool silent() const = 0;
    // The lifecycle: everything playing holds while the game is away, and
    // sounds started meanwhile wait too.
    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;
    // The mixer channel playing the source's sound, or -1.
    virtual int channelOf(const SoundSource& source) const = 0;
};

// Opens the sound device (44100 Hz, stereo). Close it by destroying the
// system, after removing it from the engine.
std::unique_ptr<AudioSystem> makeAudioSystem(AudioSettings settings);

}  // namespace fh
