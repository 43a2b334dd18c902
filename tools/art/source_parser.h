#pragma once
// The insides of the art source reader, shared by its files by role:
// source_lines.cpp splits a text into the words of its lines; source.cpp
// reads files, includes, the palette and the style; source_parts.cpp the
// skeleton and the shapes; source_motion.cpp poses, clips and keys.
#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/art/source.h"

namespace fh::art::detail {

struct Line {
    int number = 0;
    std::vector<std::string> words;
};

// '#' opens a comment at the start of a line or when followed by a blank;
// elsewhere it begins a hex colour.
std::vector<Line> splitLines(std::string_view text);
const std::set<std::string, std::less<>>& reservedWords();
std::optional<ShapeKind> shapeKind(std::string_view word);
std::optional<double> toNumber(std::string_view w);

struct Style {
    std::optional<ColorRef> outline;
    double outlineWidth = 0;
    Tone shade;
    Tone light;
};

class Parser {
public:
    Parser(Model& model, const FileLoader& load) : model_(model), load_(load) {}

    void parse(std::string_view text, const std::string& file, int depth);
    void finish();

private:
    // ---- helpers over the current line ----
    [[noreturn]] void fail(const std::string& message) const {
        throw SourceError(*file_, line_->number, message);
    }
    const std::vector<std::string>& words() const { return line_->words; }
    Where here() const { return {*file_, line_->number}; }

    const std::string& word(std::size_t i, const char* what) const {
        if (i >= words().size()) fail(words()[0] + ": missing " + what);
        return words()[i];
    }
    double number(std::size_t i, const char* what, double lo = -1e6, double hi = 1e6) const {
        const std::string& w = word(i, what);
        const std::optional<double> v = toNumber(w);
        if (!v) fail(words()[0] + ": " + what + " must be a number, got \"" + w + "\"");
        if (*v < lo || *v > hi) {
            std::ostringstream range;
            range << lo << ".." << hi;
            fail(words()[0] + ": " + what + " " + w + " is outside " + range.str());
        }
        return *v;
    }
    int integer(std::size_t i, const char* what, int lo, int hi) const {
        const double v = number(i, what, lo, hi);
        if (v != std::floor(v)) fail(words()[0] + ": " + what + " must be a whole number");
        return static_cast<int>(v);
    }
    bool isNumber(std::size_t i) const {
        return i < words().size() && toNumber(words()[i]).has_value();
    }
    ColorRef colorAt(std::size_t i) const {
        const std::string& w = word(i, "colour");
        if (w[0] == '#' && !parseHex(w))
            fail("bad colour \"" + w + "\" (expected #rgb, #rrggbb or #rrggbbaa)");
        return {w, here()};
    }
    // Bone names start lines under keys, so they may not be keywords.
    void newName(const std::string& name, const char* what) const {
        if (std::string_view(what) == "bone" && reservedWords().count(name)) {
            fail(std::string(what) + " name \"" + name + "\" is a keyword");
        }
        if (name.find('/') != std::string::npos || name.find('.') != std::string::npos) {
            fail(std::string(what) + " name \"" + name + "\" may not contain '/' or '.'");
        }
    }
    int boneIndex(const std::string& name) const {
        for (std::size_t i = 0; i < model_.bones.size(); ++i) {
            if (model_.bones[i].name == name) return static_cast<int>(i);
        }
        return -1;
    }
    int partIndex(const std::string& name) const {
        for (std::size_t i = 0; i < model_.parts.size(); ++i) {
            if (model_.parts[i].name == name) return static_cast<int>(i);
        }
        return -1;
    }
    int knownPart(std::size_t i) const {
        const std::string& name = word(i, "part name");
        const int p = partIndex(name);
        if (p < 0) fail("unknown part \"" + name + "\"");
        return p;
    }
    void checkColor(const std::optional<ColorRef>& ref) const {
        if (ref) checkColor(*ref);
    }
    void checkColor(const ColorRef& ref) const {
        if (ref.text.empty() || ref.text[0] == '#') return;
        if (!model_.colors.count(ref.text)) {
            throw SourceError(ref.where.file, ref.where.line,
                              "unknown colour \"" + ref.text + "\"");
        }
    }

    // ---- statements (source.cpp) ----
    void statement(int depth);
    void name();
    Canvas canvas(std::size_t at) const;
    void color();
    // Reads "none" or "AMOUNT|COLOR DX DY" for a tone starting at word i; returns the next index.
    std::size_t tone(std::size_t i, Tone& t, bool allowColor) const;
    void style();
    void include(int depth);

    // ---- the skeleton and the shapes (source_parts.cpp) ----
    void bone();
    void rest();
    void part();
    void shape(ShapeKind kind);
    void checkArgs(ShapeKind kind, std::size_t n) const;
    std::size_t shapeOption(Shape& s, std::size_t i);

    // ---- poses, clips and keys (source_motion.cpp) ----
    void pose();
    const PoseData& knownPose(std::size_t i) const;
    void clip();
    void keyLine();
    // A line under a key or pose; false if the word starts something else.
    bool bodyLine();

    Model& model_;
    const FileLoader& load_;
    const std::string* file_ = nullptr;
    const Line* line_ = nullptr;
    std::vector<std::string> stack_;
    std::vector<std::unique_ptr<std::string>> paths_;
    Style style_;
    int part_ = -1;
    PoseData* body_ = nullptr;
};

}  // namespace fh::art::detail
