#pragma once
// The atlas.json files of a sprite folder. Each sets, for the pictures in
// its folder and below, `pixelsPerUnit` and `pivot`, and may override them
// per picture under "sprites" (names relative to its own folder). Deeper
// files override shallower ones; a picture's own entry beats folder values.
#include <map>
#include <optional>
#include <string>

namespace fh::atlas {

struct SpriteSettings {
    std::optional<float> pixelsPerUnit;
    std::optional<float> pivotX, pivotY;
};

struct FolderConfig {
    SpriteSettings folder;
    std::map<std::string, SpriteSettings> sprites;
};

// Reads one atlas.json. False with a message naming the file and the key.
bool readFolderConfig(const std::string& path, FolderConfig& out, std::string& error);

// The configs of a tree, by folder relative to the root ("" is the root).
class ConfigTree {
public:
    void add(const std::string& folder, FolderConfig cfg) { configs_[folder] = std::move(cfg); }
    // Settings for a region ("mharb/run/3"), starting from the defaults.
    void apply(const std::string& region, float& pixelsPerUnit, float& pivotX, float& pivotY) const;

private:
    std::map<std::string, FolderConfig> configs_;
};

}  // namespace fh::atlas
