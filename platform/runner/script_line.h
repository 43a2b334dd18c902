#pragma once
// One line of a scenario script, split into words, with the checks every
// command makes of its arguments.
#include <optional>
#include <string>
#include <vector>

namespace fh {

// A script error: something named is missing or a line is malformed.
struct ScriptError {
    std::string what;
};

std::optional<double> parseNumber(const std::string& s);

struct ScriptLine {
    explicit ScriptLine(std::string text);

    std::string text;                // the command as written, for messages
    std::vector<std::string> words;  // words[0] is the command

    const std::string& operator[](size_t i) const { return words[i]; }
    size_t size() const { return words.size(); }
    // At least / exactly n words (the command counts as one).
    void need(size_t n) const;
    void exact(size_t n) const;
    // The text after the first `count` words and the single space that
    // follows them, leading spaces of the rest kept.
    std::string rest(size_t count) const;
    float number(size_t i) const;
    int32_t whole(size_t i) const;
    bool flag(size_t i) const;  // "true" or "false"
};

}  // namespace fh
