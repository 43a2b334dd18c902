/*
 * Looks clips up by name in a cache and, on the first request, walks the folders in order until
 * one holds NAME.wav. The outcome is stored whether or not it worked, so each name costs disk
 * access at most once.
 */
#include "platform/sdl/audio_clips.h"

#include <filesystem>

namespace fh {

namespace fs = std::filesystem;

AudioClips::AudioClips(std::vector<std::string> dirs, Reporter report, bool load)
    : dirs_(std::move(dirs)), report_(std::move(report)), load_(load) {}

AudioClips::~AudioClips() {
    for (auto& [name, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
}

Mix_Chunk* AudioClips::get(const std::string& name) {
    auto it = chunks_.find(name);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    std::string tried;
    bool found = false;
    for (auto& dir : dirs_) {
        std::string path = (fs::path(dir) / (name + ".wav")).string();
        std::error_code ec;
        if (!fs::is_regular_file(path, ec)) {
            tried += (tried.empty() ? "" : " or ") + path;
            continue;
        }
        found = true;
        if (load_) {
            chunk = Mix_LoadWAV(path.c_str());
            if (!chunk) report_("cannot read the sound " + path + ": " + Mix_GetError());
        }
        // The first folder holding the file decides: an unreadable file there is cached as null,
        // not looked for further on.
        break;
    }
    if (!found) report_("sound \"" + name + "\" not found: no " + tried);
    chunks_[name] = chunk;
    return chunk;
}

}  // namespace fh
