/*
 * Splits a script line into words and reads them as numbers or flags, throwing a ScriptError where
 * one does not fit. The whole text is kept beside the words, so that rest() can return free text
 * with its inner spacing. Commands call need() or exact() first, then read words by index, with
 * the command itself at 0.
 */
#include "platform/runner/script_line.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

namespace fh {

std::optional<double> parseNumber(const std::string& s) {
    double v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole word must be used up: "12abc" stops at the "a" and is refused, as is an empty
    // word.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

ScriptLine::ScriptLine(std::string line) : text(std::move(line)) {
    std::istringstream in(text);
    for (std::string s; in >> s;) words.push_back(s);
}

void ScriptLine::need(size_t n) const {
    // words[0] needs a line with at least one word; run() skips the others.
    if (words.size() < n) throw ScriptError{"\"" + words[0] + "\" needs more arguments"};
}

void ScriptLine::exact(size_t n) const {
    if (words.size() != n)
        throw ScriptError{"\"" + words[0] + "\" takes " + std::to_string(n - 1) + " arguments"};
}

std::string ScriptLine::rest(size_t count) const {
    size_t i = 0;
    for (size_t n = 0; n < count; ++n) {
        while (i < text.size() && text[i] == ' ') ++i;
        while (i < text.size() && text[i] != ' ') ++i;
    }
    // Further spaces belong to the value: rest(2) of "pref name  a" gives " a".
    if (i < text.size()) ++i;  // the single separating space
    return text.substr(std::min(i, text.size()));
}

// Only values the game's floats and ints can hold: "1e300", "inf" or
// "3000000000" would otherwise turn into something other than was written.
float ScriptLine::number(size_t i) const {
    auto v = parseNumber(words.at(i));
    if (!v) throw ScriptError{"\"" + words[i] + "\" is not a number"};
    // Tested before the cast, which is undefined for a double beyond float's range, such as 1e39.
    if (!std::isfinite(*v) || std::fabs(*v) > std::numeric_limits<float>::max())
        throw ScriptError{"\"" + words[i] + "\" is not a finite number a float can hold"};
    return static_cast<float>(*v);
}

int32_t ScriptLine::whole(size_t i) const {
    auto v = parseNumber(words.at(i));
    if (!v || !std::isfinite(*v) || *v != std::floor(*v))
        throw ScriptError{"\"" + words[i] + "\" is not a whole number"};
    // A double holds both limits exactly, so 2147483647 passes and 2147483648 does not.
    if (*v < std::numeric_limits<int32_t>::min() || *v > std::numeric_limits<int32_t>::max())
        throw ScriptError{"\"" + words[i] + "\" is outside -2147483648 to 2147483647"};
    return static_cast<int32_t>(*v);
}

bool ScriptLine::flag(size_t i) const {
    if (words.at(i) != "true" && words[i] != "false")
        throw ScriptError{"\"" + words[i] + "\" is not true or false"};
    return words[i] == "true";
}

}  // namespace fh
