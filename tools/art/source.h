#pragma once
// Reads art sources (the format is described in tools/art/README.md).
// Every problem is reported as "file:line: message".
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tools/art/model.h"

namespace fh::art {

class SourceError : public std::runtime_error {
public:
    SourceError(const std::string& file, int line, const std::string& message);
    int line() const { return line_; }

private:
    int line_;
};

// Loads an included file by path; nothing if it cannot be read.
using FileLoader = std::function<std::optional<std::string>(const std::string& path)>;

// Reads from disk; includes are found relative to the including file.
Model parseFile(const std::string& path);
// `file` names the text in messages and is the base for its includes.
Model parseText(std::string_view text, const std::string& file, const FileLoader& load);

// A colour as written: a palette name of the model or a hex value.
Color resolveColor(const Model& model, const ColorRef& ref);

}  // namespace fh::art
