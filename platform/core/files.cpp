/*
 * Reads whole files and turns a JSON parser's byte offset and message into words fit for an error
 * message.
 */
#include "platform/core/files.h"

#include <fstream>
#include <sstream>

namespace fh {

bool readWholeFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

std::string textPosition(const std::string& text, size_t byte) {
    size_t line = 1, col = 1;
    for (size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            col = 1;
        } else {
            ++col;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(col);
}

std::string parserReason(const std::string& what) {
    if (what.rfind("[json.exception.", 0) == 0)
        if (auto end = what.find("] "); end != std::string::npos) return what.substr(end + 2);
    return what;
}

}  // namespace fh
