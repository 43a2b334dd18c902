#pragma once
#include <string>

namespace fh {

// A plain-text file handed to a component (dialogue lines). The scene
// names the file under content/texts; the loader reads it with the scene,
// in the player's language (Texts::assetPath), and again when the language
// changes.
struct TextAsset {
    std::string name;
    // The texts folder the file was found under: a folder of test scenes
    // brings its own, so a change of language looks there again.
    std::string folder;
    std::string text;
    bool loaded = false;
};

// A key of the text tables (content/texts/en.json): the text the player
// reads comes from the table of their language. A scene naming a key the
// English table lacks is refused when it loads; empty means none.
struct TextKey {
    std::string key;
    bool empty() const { return key.empty(); }
};

}  // namespace fh
