#pragma once
#include <string>

namespace fh {

// A plain-text file handed to a component (dialogue lines). The scene
// names the file under content/texts; the loader reads it with the scene.
struct TextAsset {
    std::string name;
    std::string text;
    bool loaded = false;
};

}  // namespace fh
