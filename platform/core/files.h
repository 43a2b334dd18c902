#pragma once
#include <cstddef>
#include <string>

namespace fh {

// Reads a whole file; false when it cannot be read.
bool readWholeFile(const std::string& path, std::string& out);

// "line 12, column 5" for a byte offset into a text (JSON parsers report bytes).
std::string textPosition(const std::string& text, size_t byte);

}  // namespace fh
