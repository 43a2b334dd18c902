/*
 * Plays the sound sources of one scene at a time on SDL_mixer channels. After the ticks,
 * afterTicks() collects the sources again if the scene or its object count changed, then follow()
 * compares each source with its Voice and starts, halts or re-volumes its channel. Voice::channel
 * and owner_ link source and channel from both sides, and a sound counts as a source's own only
 * while both agree and the mixer reports the channel busy. Without a device there are no channels
 * and no loaded clips, so start() returns before it touches the mixer.
 */
#include "platform/sdl/audio_system.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <unordered_map>
#include <vector>

#include "platform/audio/sound_source.h"
#include "platform/sdl/audio_clips.h"

namespace fh {

namespace {

class MixerAudio : public AudioSystem {
public:
    explicit MixerAudio(AudioSettings s);
    ~MixerAudio() override;

    bool silent() const override { return silent_; }
    void pauseAll() override;
    void resumeAll() override;
    int channelOf(const SoundSource& source) const override;

    void sceneUnloading(Scene& scene) override;
    void afterTicks(Scene& scene, float) override;

private:
    // What was last done for one source. Starting seenPlays at 0 means a source that asked to play
    // before it was first seen is started on the first look.
    struct Voice {
        uint32_t seenPlays = 0;
        int channel = -1;
        int volume = -1;  // last volume given to the channel
    };
    AudioSettings settings_;
    bool silent_ = true;
    bool paused_ = false;
    std::unique_ptr<AudioClips> clips_;
    const Scene* scene_ = nullptr;
    size_t objectCount_ = 0;
    std::vector<SoundSource*> sources_;
    std::unordered_map<const SoundSource*, Voice> voices_;
    // Its size is the number of channels the mixer granted, and zero without a device. An entry
    // stays after its sound has ended, so it proves nothing without Mix_Playing().
    std::vector<const SoundSource*> owner_;  // per channel: whose sound it plays

    std::unordered_map<std::string, bool> music_;  // clip name -> from the music folder

    bool isMusic(const std::string& clip);
    int volumeOf(const SoundSource& s);
    void rescan(Scene& scene);
    void follow(SoundSource& src, Voice& v);
    void start(SoundSource& src, Voice& v);
    void halt(Voice& v);
    int freeChannel();
    void stopAll();
};

// SDL_mixer marks a paused channel with the tick count, which still reads 0
// in the first millisecond after SDL starts: a pause then would be lost.
void pauseChannel(int channel) {
    while (SDL_GetTicks() == 0) SDL_Delay(1);
    Mix_Pause(channel);
}

// The answer is kept per clip name, because volumeOf() asks for it every frame a source plays and
// each answer costs file lookups. A clip found in both folders counts as an effect, matching the
// search order that tries soundDir first; so does a clip found in neither.
bool MixerAudio::isMusic(const std::string& clip) {
    auto it = music_.find(clip);
    if (it != music_.end()) return it->second;
    std::error_code ec;
    bool m =
        !std::filesystem::exists(std::filesystem::path(settings_.soundDir) / (clip + ".wav"), ec) &&
        std::filesystem::exists(std::filesystem::path(settings_.musicDir) / (clip + ".wav"), ec);
    music_[clip] = m;
    return m;
}

int MixerAudio::volumeOf(const SoundSource& s) {
    // The source's volume is clamped before scaling to the mixer's 0 to 128: without prefs, 0.5
    // gives 64 and 1.7 gives 128.
    float v = s.muted ? 0 : std::clamp(s.volume, 0.0f, 1.0f);
    if (settings_.prefs) v *= groupVolume(*settings_.prefs, isMusic(s.clip));
    return static_cast<int>(std::lround(v * MIX_MAX_VOLUME));
}

MixerAudio::MixerAudio(AudioSettings s) : settings_(std::move(s)) {
    // Set before the device is opened, since the failures below already report through it.
    if (!settings_.report)
        settings_.report = [](const std::string& m) {
            std::fprintf(stderr, "fourheroes: %s\n", m.c_str());
        };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        settings_.report(std::string("no sound: ") + SDL_GetError());
    } else if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        settings_.report(std::string("no sound: ") + Mix_GetError());
        // Undone here because the destructor returns early when silent.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
        silent_ = false;
        // The mixer returns how many channels it really has, and owner_ must match that. At least
        // one is asked for, since a request for zero would free them all.
        owner_.assign(static_cast<size_t>(Mix_AllocateChannels(std::max(1, settings_.channels))),
                      nullptr);
    }
    // Comes after the attempt to open the device, whose outcome decides whether clips are loaded
    // or only checked.
    clips_ = std::make_unique<AudioClips>(
        std::vector<std::string>{settings_.soundDir, settings_.musicDir}, settings_.report,
        !silent_);
}

MixerAudio::~MixerAudio() {
    if (silent_) return;
    Mix_HaltChannel(-1);
    clips_.reset();  // chunks go before the device
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The flag is kept beside the mixer's own pause, because that holds only channels playing now;
// start() reads it to hold sounds begun later.
void MixerAudio::pauseAll() {
    paused_ = true;
    if (!silent_) pauseChannel(-1);
}

void MixerAudio::resumeAll() {
    paused_ = false;
    if (!silent_) Mix_Resume(-1);
}

int MixerAudio::channelOf(const SoundSource& source) const {
    auto it = voices_.find(&source);
    if (it == voices_.end()) return -1;
    int ch = it->second.channel;
    // The index test must come before owner_ is read. Mix_Playing() also counts a paused channel,
    // so a held sound still reports its channel.
    return ch >= 0 && owner_[ch] == &source && Mix_Playing(ch) ? ch : -1;
}

// Goes by owner_ and not by voices_, because a one-shot whose object was removed has lost its
// Voice but may still be playing.
void MixerAudio::stopAll() {
    for (size_t ch = 0; ch < owner_.size(); ++ch)
        if (owner_[ch]) {
            Mix_HaltChannel(static_cast<int>(ch));
            owner_[ch] = nullptr;
        }
    voices_.clear();
    sources_.clear();
    scene_ = nullptr;
}

void MixerAudio::sceneUnloading(Scene& scene) {
    if (&scene == scene_) stopAll();
}

void MixerAudio::rescan(Scene& scene) {
    if (&scene != scene_) stopAll();
    scene_ = &scene;
    objectCount_ = scene.objects().size();
    sources_.clear();
    for (SceneObject* o : scene.objects())
        for (auto& c : o->components())
            if (auto* s = dynamic_cast<SoundSource*>(c.get())) sources_.push_back(s);
    // Removed objects have left the list: their loops stop, one-shots finish.
    for (auto it = voices_.begin(); it != voices_.end();) {
        // Voices of sources still present are kept with their play counts, so adding an object
        // does not restart sounds already heard.
        if (std::find(sources_.begin(), sources_.end(), it->first) != sources_.end()) {
            ++it;
            continue;
        }
        if (it->first->loop) halt(it->second);
        // Erasing the Voice does not touch the channel: a one-shot plays on, and the channel is
        // free again once the mixer reports it done.
        it = voices_.erase(it);
    }
}

void MixerAudio::afterTicks(Scene& scene, float) {
    if (&scene != scene_ || scene.objects().size() != objectCount_) rescan(scene);
    for (SoundSource* src : sources_) follow(*src, voices_[src]);
}

void MixerAudio::follow(SoundSource& src, Voice& v) {
    // Our channel may have finished, or been taken for another sound.
    if (v.channel >= 0 && (owner_[v.channel] != &src || !Mix_Playing(v.channel))) v.channel = -1;
    // Several plays since the last frame give one start: a count going from 3 to 5 starts the clip
    // once.
    bool requested = src.playCount() != v.seenPlays;
    // Taken over before the live() test, so a play asked for while the object is hidden is dropped
    // and does not sound when it is shown again.
    v.seenPlays = src.playCount();
    if (!src.live()) {
        if (v.channel >= 0 && src.loop) halt(v);
        return;
    }
    if (requested && !src.stopRequested()) start(src, v);
    // A pending stop wins over a play made in the same frame, as the line above does not start the
    // clip then.
    if (src.stopRequested()) halt(v);
    if (v.channel >= 0 && v.volume != volumeOf(src)) {
        v.volume = volumeOf(src);
        Mix_Volume(v.channel, v.volume);
    }
}

// Asks the mixer and not owner_, which still names the last source after a sound has ended. Paused
// channels count as busy, so a pause gives none away.
int MixerAudio::freeChannel() {
    for (size_t ch = 0; ch < owner_.size(); ++ch)
        if (!Mix_Playing(static_cast<int>(ch))) return static_cast<int>(ch);
    return -1;
}

void MixerAudio::start(SoundSource& src, Voice& v) {
    Mix_Chunk* chunk = src.clip.empty() ? nullptr : clips_->get(src.clip);
    if (!chunk) return;
    // A source that is still sounding restarts on its own channel. Otherwise it needs a free one,
    // and if there is none the play is lost for good, because follow() has already counted it.
    int ch = v.channel >= 0 ? v.channel : freeChannel();
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    // Volume first, so a muted source never sounds for a moment.
    v.volume = volumeOf(src);
    Mix_Volume(ch, v.volume);
    // A loop count of -1 repeats until halted; 0 plays the clip once.
    if (Mix_PlayChannel(ch, chunk, src.loop ? -1 : 0) < 0) {
        v.channel = -1;
        return;
    }
    // A sound begun while the game is away is held at once and released by resumeAll() with the
    // others.
    if (paused_) pauseChannel(ch);
    owner_[ch] = &src;
    v.channel = ch;
}

// Clears both sides of the link, so neither channelOf() nor stopAll() takes the channel for this
// source's any more.
void MixerAudio::halt(Voice& v) {
    if (v.channel < 0) return;
    Mix_HaltChannel(v.channel);
    owner_[v.channel] = nullptr;
    v.channel = -1;
}

}  // namespace

// Gives a system even when no device opens; silent() tells the two cases apart.
std::unique_ptr<AudioSystem> makeAudioSystem(AudioSettings settings) {
    return std::make_unique<MixerAudio>(std::move(settings));
}

}  // namespace fh
