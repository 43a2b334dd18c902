#pragma once
// Placeholder sprites drawn from a text list, one per line:
//
//   name width height shape colour [outline]
//
// shape: rect, roundrect, circle, triangle (pointing up), hero (a capsule
// figure with a head and an eye looking right). Colours are #rrggbb or
// #rrggbbaa. A line starting with `#` is a comment.
#include <string>
#include <vector>

#include "tools/atlas/image.h"

namespace fh::atlas {

struct ShapeDef {
    std::string name;  // may hold folders: "ground/0"
    int width = 0, height = 0;
    std::string shape;
    Rgba fill, outline;
    bool hasOutline = false;
    int line = 0;
};

// False with "FILE:LINE: what is wrong".
bool parseShapes(const std::string& text, const std::string& fileName, std::vector<ShapeDef>& out,
                 std::string& error);

// Draws the shape antialiased; the same definition always gives the same pixels.
Image drawShape(const ShapeDef& def);

// Draws every shape of the list into outDir/NAME.png, removes PNGs there
// that the list no longer names, and copies an atlas.json found beside the
// list. False with a message naming the file.
bool drawShapeFile(const std::string& listPath, const std::string& outDir, std::string& error);

}  // namespace fh::atlas
