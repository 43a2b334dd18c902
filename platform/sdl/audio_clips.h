#pragma once
// The sound clips, loaded from WAV files on first use and kept for the
// life of the audio system. A clip that is missing (or unreadable) is
// reported once, naming the file, and then plays as silence.
#include <SDL_mixer.h>

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace fh {

class AudioClips {
public:
    using Reporter = std::function<void(const std::string&)>;
    // Looks in each folder in turn for NAME.wav. With `load` false (no
    // sound device) files are only checked, so missing ones still show.
    AudioClips(std::vector<std::string> dirs, Reporter report, bool load);
    ~AudioClips();
    AudioClips(const AudioClips&) = delete;
    AudioClips& operator=(const AudioClips&) = delete;

    // Null when the clip is missing or nothing is loaded.
    Mix_Chunk* get(const std::string& name);

private:
    std::vector<std::string> dirs_;
    Reporter report_;
    bool load_;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;  // null: missing, already reported
};

}  // namespace fh
