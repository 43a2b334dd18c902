/*
 * Writes a finished atlas as a PNG with its JSON index, and a make dependency file. An output
 * first goes to a neighbour with ".tmp" added and is then renamed over the real path. The picture
 * is put in place before the index, so a failed PNG leaves the old index untouched.
 */
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "tools/atlas/atlas_build.h"

namespace fh::atlas {

namespace fs = std::filesystem;

namespace {

// The temporary file lies in the same folder as its target, so the rename stays within one file
// system and replaces an existing file.
bool replaceFile(const std::string& tmp, const std::string& path, std::string& error) {
    std::error_code ec;
    fs::rename(tmp, path, ec);
    if (ec) error = path + ": cannot write the file: " + ec.message();
    return !ec;
}

bool writeText(const std::string& path, const std::string& text, std::string& error) {
    std::string tmp = path + ".tmp";
    {
        // The inner block closes the stream, which flushes it, before the file is renamed.
        std::ofstream out(tmp, std::ios::binary);
        out << text;
        if (!out) {
            error = path + ": cannot write the file";
            return false;
        }
    }
    return replaceFile(tmp, path, error);
}

// Spaces are the only character of our paths that make needs escaped.
std::string makeEscaped(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == ' ') out += '\\';
        out += c;
    }
    return out;
}

}  // namespace

std::string atlasIndexJson(const Atlas& atlas, const std::string& imageName) {
    // One region per line keeps the file readable and its diffs small.
    using nlohmann::ordered_json;
    std::string text = "{\n  \"image\": " + ordered_json(imageName).dump() +
                       ",\n  \"width\": " + std::to_string(atlas.image.width) +
                       ",\n  \"height\": " + std::to_string(atlas.image.height) +
                       ",\n  \"regions\": {";
    for (size_t i = 0; i < atlas.regions.size(); ++i) {
        const Region& r = atlas.regions[i];
        // The ordered type keeps the keys as listed here; a plain json object would sort them by
        // name.
        ordered_json v = {{"x", r.x},
                          {"y", r.y},
                          {"w", r.w},
                          {"h", r.h},
                          {"pivot", {r.pivotX, r.pivotY}},
                          {"pixelsPerUnit", r.pixelsPerUnit}};
        // The comma goes in front of all regions but the first, so none trails after the last.
        text += (i ? ",\n    " : "\n    ") + ordered_json(r.name).dump() + ": " + v.dump();
    }
    return text + "\n  }\n}\n";
}

bool writeAtlas(const Atlas& atlas, const std::string& pngPath, const std::string& jsonPath,
                std::string& error) {
    std::error_code ec;
    // An error here is not reported by itself; if a folder is missing, the write into it fails
    // with its own message.
    for (auto& p : {fs::path(pngPath), fs::path(jsonPath)})
        if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
    std::string tmp = pngPath + ".tmp";
    if (!savePng(tmp, atlas.image, error)) return false;
    if (!replaceFile(tmp, pngPath, error)) return false;
    // The index names the picture without its folder: "out/a.png" is stored as "a.png".
    return writeText(jsonPath, atlasIndexJson(atlas, fs::path(pngPath).filename().string()), error);
}

bool writeDepfile(const std::string& path, const std::string& target,
                  const std::vector<std::string>& inputs, std::string& error) {
    std::string text = makeEscaped(target) + ":";
    for (auto& in : inputs) text += " \\\n  " + makeEscaped(in);
    return writeText(path, text + "\n", error);
}

}  // namespace fh::atlas
