/*
 * Reads atlas.json files into settings and works out the values that hold for one region. Parsing
 * stops at the first wrong type or unknown key. A value the file leaves out stays an empty
 * optional, so merging overwrites only what was really set. The lookup then runs over the region's
 * folders from the outermost inwards, which lets later values replace earlier ones.
 */
#include "tools/atlas/atlas_config.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

namespace fh::atlas {

namespace {

using nlohmann::json;

bool readSettings(const json& j, const std::string& where, SpriteSettings& out,
                  std::string& error) {
    if (!j.is_object()) {
        error = where + " must be an object";
        return false;
    }
    for (auto& [key, v] : j.items()) {
        if (key == "pixelsPerUnit") {
            // The type test must come first, because get throws on a value that is not a number.
            if (!v.is_number() || v.get<double>() <= 0) {
                error = where + ".pixelsPerUnit must be a number above 0";
                return false;
            }
            out.pixelsPerUnit = v.get<float>();
        } else if (key == "pivot") {
            if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) {
                error = where + ".pivot must be [x, y]";
                return false;
            }
            out.pivotX = v[0].get<float>();
            out.pivotY = v[1].get<float>();
        } else if (key != "sprites" && key != "comment") {
            error = where + ": unknown key \"" + key + "\"";
            return false;
        }
    }
    return true;
}

void merge(const SpriteSettings& s, float& ppu, float& px, float& py) {
    if (s.pixelsPerUnit) ppu = *s.pixelsPerUnit;
    if (s.pivotX) px = *s.pivotX;
    if (s.pivotY) py = *s.pivotY;
}

}  // namespace

bool readFolderConfig(const std::string& path, FolderConfig& out, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot read the file";
        return false;
    }
    // With exceptions turned off, bad input comes back as a discarded value, tested below.
    json j = json::parse(in, nullptr, false);
    if (j.is_discarded()) {
        error = path + ": not valid JSON";
        return false;
    }
    out = {};
    if (!readSettings(j, path, out.folder, error)) return false;
    if (j.contains("sprites")) {
        const json& s = j["sprites"];
        if (!s.is_object()) {
            error = path + ": \"sprites\" must map sprite names to settings";
            return false;
        }
        for (auto& [name, v] : s.items()) {
            // contains is false for anything but an object, so a plain number gets past here and
            // is refused by readSettings.
            if (v.contains("sprites")) {
                error = path + ": sprites." + name + " cannot hold sprites";
                return false;
            }
            if (!readSettings(v, path + ": sprites." + name, out.sprites[name], error))
                return false;
        }
    }
    return true;
}

void ConfigTree::apply(const std::string& region, float& ppu, float& px, float& py) const {
    // Folders from the root down to the region's own folder.
    std::vector<std::string> folders{""};
    // For "mharb/run/3" the list becomes "", "mharb", "mharb/run"; the last part is the picture
    // and is left out.
    for (size_t slash = region.find('/'); slash != std::string::npos;
         slash = region.find('/', slash + 1))
        folders.push_back(region.substr(0, slash));
    for (auto& f : folders)
        if (auto it = configs_.find(f); it != configs_.end()) merge(it->second.folder, ppu, px, py);
    // A second pass, so that a picture's entry in the root file still beats a folder value set
    // deeper down.
    for (auto& f : folders) {
        auto it = configs_.find(f);
        if (it == configs_.end()) continue;
        // Entries are named relative to their own file: for folder "mharb" the region
        // "mharb/run/3" is looked up as "run/3". The extra 1 skips the slash.
        std::string rel = f.empty() ? region : region.substr(f.size() + 1);
        if (auto s = it->second.sprites.find(rel); s != it->second.sprites.end())
            merge(s->second, ppu, px, py);
    }
}

}  // namespace fh::atlas
