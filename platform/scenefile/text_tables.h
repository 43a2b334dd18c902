#pragma once
// The text tables of a texts folder (content/texts): LANG.json for each
// language, one JSON object from text key to text:
//   { "language.name": "English", "menu.play": "Play", ... }
// "en.json" must be there: English is the reference every other table is
// held to. Other files and folders (the per-language text files in en/,
// de/, ...) are not tables.
#include <string>

#include "platform/core/texts.h"

namespace fh {

// Reads every table of the folder into `texts`, English first, the others
// in the order of their codes, and sets the folder for text files. False
// with `error` naming the file (and the key) when a table is not usable.
bool loadTextTables(const std::string& dir, Texts& texts, std::string& error);

}  // namespace fh
