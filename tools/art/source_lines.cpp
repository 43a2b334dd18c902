// The words of an art source's lines: comments dropped, numbers read, and
// the words the format keeps for itself.
#include <charconv>

#include "tools/art/source_parser.h"

namespace fh::art::detail {

// Lines without words are dropped but still counted, so numbers in messages match the file, and
// statement can read the first word without a check.
std::vector<Line> splitLines(std::string_view text) {
    std::vector<Line> lines;
    int number = 0;
    while (!text.empty()) {
        ++number;
        const std::size_t end = text.find('\n');
        std::string_view raw = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        bool lineStart = true;
        for (std::size_t i = 0; i < raw.size(); ++i) {
            const char c = raw[i];
            // A '#' starts a comment if it is the first thing on the line, the last character, or
            // has a blank after it. Elsewhere it belongs to a colour: "circle 5 fill #fff # note"
            // keeps "#fff" and drops the rest.
            if (c == '#' && (lineStart || i + 1 == raw.size() || raw[i + 1] == ' ' ||
                             raw[i + 1] == '\t' || raw[i + 1] == '\r')) {
                raw = raw.substr(0, i);
                break;
            }
            if (c != ' ' && c != '\t') lineStart = false;
        }
        Line line{number, {}};
        std::istringstream words{std::string(raw)};
        for (std::string word; words >> word;) line.words.push_back(word);
        if (!line.words.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

// A bone's name is the first word of its channel lines, so a bone called "clip" would swallow clip
// lines while a body is open. A new keyword in statement belongs here too.
const std::set<std::string, std::less<>>& reservedWords() {
    static const std::set<std::string, std::less<>> words = {
        "name",    "canvas", "scale", "trim",   "wrap",    "color", "style", "include",
        "bone",    "rest",   "part",  "pose",   "clip",    "key",   "z",     "show",
        "hide",    "alpha",  "tint",  "circle", "ellipse", "rect",  "poly",  "blob",
        "capsule", "ring",   "star",  "line",   "arc",     "root",  "-"};
    return words;
}

std::optional<ShapeKind> shapeKind(std::string_view word) {
    static const std::pair<const char*, ShapeKind> kinds[] = {
        {"circle", ShapeKind::Circle}, {"ellipse", ShapeKind::Ellipse},
        {"rect", ShapeKind::Rect},     {"poly", ShapeKind::Poly},
        {"blob", ShapeKind::Blob},     {"capsule", ShapeKind::Capsule},
        {"ring", ShapeKind::Ring},     {"star", ShapeKind::Star},
        {"line", ShapeKind::Line},     {"arc", ShapeKind::Arc}};
    for (const auto& [name, kind] : kinds) {
        if (word == name) return kind;
    }
    return std::nullopt;
}

std::optional<double> toNumber(std::string_view w) {
    double v = 0;
    // from_chars does not accept a leading plus sign.
    if (!w.empty() && w.front() == '+') w.remove_prefix(1);
    const auto [ptr, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
    // The whole word must be used up, so "3px" is no number, and "inf" and "nan", which from_chars
    // reads, are turned away.
    if (ec != std::errc{} || ptr != w.data() + w.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace fh::art::detail
