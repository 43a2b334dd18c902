#pragma once
// A sound source on an object: plays a clip from its start, may loop, can
// be muted. The audio backend (SDL_mixer, or silence when headless) follows
// these fields; the game only plays and mutes.
#include <cstdint>
#include <string>

#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace fh {

class Prefs;

class SoundSource : public Component {
public:
    static void bind(ClassBinder<SoundSource>& b);
    std::string clip;  // sound name under content, e.g. "coin"
    bool loop = false;
    bool muted = false;
    bool playOnStart = false;  // background music starts with its scene
    float volume = 1;

    void start() override;
    void play();
    void stop();
    void mute() { muted = true; }
    void unmute() { muted = false; }
    // Counts plays, so the backend (and tests) can see a new play request.
    uint32_t playCount() const { return plays_; }
    bool stopRequested() const { return stopped_; }

private:
    uint32_t plays_ = 0;
    bool stopped_ = false;
};

// The player's volume for a group of sounds, 0..1: "music" (the clips of
// the music folder) or "effects" (all others), as set in the settings
// (0-100 %, full when never set). The sound switch and a source's own mute
// still silence a sound whatever its volume.
float groupVolume(const Prefs& prefs, bool music);

void registerAudio(Registry& r);

}  // namespace fh
