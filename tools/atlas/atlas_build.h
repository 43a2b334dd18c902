#pragma once
// Builds one atlas from a folder of PNGs: every picture, found recursively,
// becomes a region named by its path relative to the folder without
// ".png" ("mharb/run/3"). An atlas.json in the folder or any subfolder sets
// pixelsPerUnit and pivot for the pictures below it (see README.md).
#include <string>
#include <vector>

#include "tools/atlas/image.h"

namespace fh::atlas {

struct AtlasOptions {
    int maxSize = 4096;  // largest atlas side in pixels
    int padding = 2;     // empty pixels between the extruded edges of neighbours
    int extrude = 1;     // edge pixels repeated around each picture against bleeding
    float pixelsPerUnit = 100;
    // When not empty, only these pictures or folders of the source (region
    // names, "bg_castle_day" takes "bg_castle_day/far") are packed, under
    // their usual names: one source folder can give several atlases, so a
    // scene reads only the pictures it draws.
    std::vector<std::string> only;
};

struct Region {
    std::string name;
    std::string source;  // the file it came from, for messages
    int x = 0, y = 0, w = 0, h = 0;
    float pivotX = 0.5f, pivotY = 0.5f;  // 0,0 bottom-left .. 1,1 top-right
    float pixelsPerUnit = 100;
};

struct Atlas {
    Image image;
    std::vector<Region> regions;      // sorted by name
    std::vector<std::string> inputs;  // every file and folder read (for the build's depfile)
};

// Places the regions (w, h set; x, y written) in one atlas, with padding and
// extrusion around each. False with a message naming the file that does not
// fit, or saying that all of them together do not.
bool layoutRegions(std::vector<Region>& regions, const AtlasOptions& opt, int& width, int& height,
                   std::string& error);

// Reads, lays out and composes the atlas of a folder. False with a message
// naming the file at fault (unreadable PNG, bad atlas.json, too big).
bool buildAtlas(const std::string& sourceDir, const AtlasOptions& opt, Atlas& out,
                std::string& error);

// The JSON index: image file name, size, and each region's rectangle,
// pivot and pixels per unit.
std::string atlasIndexJson(const Atlas& atlas, const std::string& imageName);

// Writes the PNG and the JSON index (each through a temporary file, so a
// reader never sees half of one).
bool writeAtlas(const Atlas& atlas, const std::string& pngPath, const std::string& jsonPath,
                std::string& error);

// A make-style dependency file: `target: inputs...`.
bool writeDepfile(const std::string& path, const std::string& target,
                  const std::vector<std::string>& inputs, std::string& error);

}  // namespace fh::atlas
