#pragma once
#include <cstddef>
#include <string>

namespace fh {

// Reads a whole file; false when it cannot be read.
bool readWholeFile(const std::string& path, std::string& out);

// "line 12, column 5" for a byte offset into a text (JSON parsers report bytes).
std::string textPosition(const std::string& text, size_t byte);

// A JSON parser's message without its "[json.exception.NAME.ID] " prefix.
std::string parserReason(const std::string& what);

}  // namespace fh
