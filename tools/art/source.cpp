/*
 * Turns art text into a Model, one line at a time. parseText sets up the model with its root bone
 * and runs parse over the lines; finish then checks the colours. Between lines the parser
 * remembers the open part, the open key or pose body and the current style, so what a line means
 * depends on the lines before it. An include runs parse again on the same model, with the file and
 * line pointers saved and restored around it. resolveColor works on the finished model.
 */
#include "tools/art/source.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

#include "tools/art/source_parser.h"

namespace fh::art {

namespace detail {

// The main text has depth 0, so includes may nest 16 deep and the next level throws. line_ points
// into the local list of lines and is valid only while this call runs.
void Parser::parse(std::string_view text, const std::string& file, int depth) {
    if (depth > 16) throw SourceError(file, 1, "includes nested too deeply");
    model_.files.push_back(file);
    const std::vector<Line> lines = splitLines(text);
    for (const Line& line : lines) {
        file_ = &file;
        line_ = &line;
        statement(depth);
    }
}

// Must run after the last line is read: a colour may be defined below the shapes, keys or poses
// that use it. gradTo is not optional, so it is checked only for shapes with a gradient.
void Parser::finish() {
    for (const Part& part : model_.parts) {
        for (const Shape& s : part.shapes) {
            checkColor(s.fill);
            if (s.gradient) checkColor(s.gradTo);
            checkColor(s.outline);
            checkColor(s.shade.color);
            checkColor(s.light.color);
        }
    }
    for (const Clip& clip : model_.clips) {
        for (const Key& key : clip.keys) checkColor(key.pose.tint);
    }
    for (const auto& [name, pose] : model_.poses) checkColor(pose.tint);
}

// ---- statements ----
void Parser::statement(int depth) {
    // The order of the tests matters. Shapes, body lines, color and style are handled before part_
    // and body_ are cleared, so a colour or style line may stand inside a part or key without
    // ending it. Any other keyword closes both.
    const std::string& key = words()[0];
    if (shapeKind(key)) return shape(*shapeKind(key));
    if (body_ && bodyLine()) return;
    if (key == "color") return color();
    if (key == "style") return style();
    part_ = -1;
    body_ = nullptr;
    if (key == "name") return name();
    if (key == "canvas") {
        model_.canvas = canvas(1);
        // Tested here and not in canvas(), because on a clip line more options may follow the four
        // values.
        if (words().size() > 5) fail("canvas takes W H OX OY");
        return;
    }
    if (key == "include") return include(depth);
    if (key == "wrap") {
        if (words().size() != 1) fail("wrap takes no values");
        model_.wrap = true;
        return;
    }
    if (key == "trim") {
        if (words().size() != 1) fail("trim takes no values");
        model_.trim = true;
        return;
    }
    if (key == "scale") {
        if (words().size() != 2) fail("scale takes one value");
        model_.scale = number(1, "scale", 0.01, 100);
        return;
    }
    if (key == "bone") return bone();
    if (key == "rest") return rest();
    if (key == "part") return part();
    if (key == "pose") return pose();
    if (key == "clip") return clip();
    if (key == "key") return keyLine();
    // bodyLine takes these words while a body is open, so getting here means that none is.
    if (key == "z" || key == "show" || key == "hide" || key == "alpha" || key == "tint") {
        fail(key + " belongs under a key or pose");
    }
    if (boneIndex(key) >= 0) fail("bone channels belong under a key or pose");
    fail("unknown keyword \"" + key + "\"");
}

void Parser::name() {
    if (words().size() != 2) fail("name takes one word");
    newName(words()[1], "sprite");
    model_.name = words()[1];
}

Canvas Parser::canvas(std::size_t at) const {
    Canvas c;
    c.width = integer(at, "width", 1, 4096);
    c.height = integer(at + 1, "height", 1, 4096);
    c.origin = {number(at + 2, "origin x"), number(at + 3, "origin y")};
    return c;
}

void Parser::color() {
    if (words().size() != 3) fail("color takes a name and a hex value");
    const std::optional<Color> c = parseHex(words()[2]);
    // resolveColor tries hex first, so a name like "#abc" would never be looked up.
    if (words()[1][0] == '#') fail("a colour name may not start with '#'");
    if (!c) fail("bad colour \"" + words()[2] + "\" (expected #rgb, #rrggbb or #rrggbbaa)");
    model_.colors[words()[1]] = {*c, here()};  // the last definition wins
}

// Returns the index of the first word it did not use, where style goes on. In "style shade 0.3 4
// -4 light none" it starts at word 2 and returns 5, which is "light"; "none" then takes one word
// and gives 7, the end of the line.
std::size_t Parser::tone(std::size_t i, Tone& t, bool allowColor) const {
    const std::string& w = word(i, "shade amount or colour");
    if (w == "none") {
        t = Tone{};
        return i + 1;
    }
    t.on = true;
    if (isNumber(i)) {
        t.color.reset();
        t.amount = number(i, "amount", 0, 1);
    } else {
        if (!allowColor) fail(words()[0] + ": expected an amount 0..1 or none");
        t.color = colorAt(i);
    }
    t.offset = {number(i + 1, "offset x", -1000, 1000), number(i + 2, "offset y", -1000, 1000)};
    return i + 3;
}

// Settings that a line does not name keep their values. An include does not save or reset style_,
// so a style set in the included file still holds after it.
void Parser::style() {
    std::size_t i = 1;
    if (words().size() < 2) fail("style needs a setting: outline, shade or light");
    while (i < words().size()) {
        const std::string& w = words()[i];
        if (w == "outline") {
            if (word(i + 1, "outline colour") == "none") {
                style_.outline.reset();
                i += 2;
            } else {
                style_.outline = colorAt(i + 1);
                style_.outlineWidth = number(i + 2, "outline width", 0, 100);
                i += 3;
            }
        } else if (w == "shade") {
            i = tone(i + 1, style_.shade, false);
        } else if (w == "light") {
            i = tone(i + 1, style_.light, false);
        } else {
            fail("unknown style setting \"" + w + "\"");
        }
    }
}

void Parser::include(int depth) {
    if (words().size() != 2) fail("include takes one path");
    namespace fs = std::filesystem;
    // Normalising makes different spellings of one path compare equal in stack_:
    // "../common/base.txt" included from "art/coin.txt" becomes "common/base.txt".
    const std::string path =
        (fs::path(*file_).parent_path() / words()[1]).lexically_normal().generic_string();
    if (std::find(stack_.begin(), stack_.end(), path) != stack_.end()) {
        fail("include of \"" + words()[1] + "\" makes a cycle");
    }
    const std::optional<std::string> text = load_(path);
    if (!text) fail("cannot read include \"" + path + "\"");
    const std::string* savedFile = file_;
    const Line* savedLine = line_;
    stack_.push_back(path);
    // Keep the path alive: messages and includes below refer to it.
    paths_.push_back(std::make_unique<std::string>(path));
    parse(*text, *paths_.back(), depth + 1);
    stack_.pop_back();
    file_ = savedFile;
    line_ = savedLine;
    // Otherwise a shape or channel line after the include would go to the part or body that the
    // included file left open.
    part_ = -1;
    body_ = nullptr;
}

}  // namespace detail

namespace {

std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Nothing means the file could not be opened; an empty file gives an empty string.
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

SourceError::SourceError(const std::string& file, int line, const std::string& message)
    : std::runtime_error(file + ":" + std::to_string(line) + ": " + message), line_(line) {}

Model parseText(std::string_view text, const std::string& file, const FileLoader& load) {
    Model model;
    // The default name, "coin" for "art/coin.txt", holds unless a name line replaces it.
    model.name = std::filesystem::path(file).stem().string();
    // Goes in before parsing so that root has index 0, the bone a Part refers to by default.
    model.bones.push_back(Bone{"root", -1, {}, 0, {file, 0}});
    detail::Parser parser(model, load);
    parser.parse(text, file, 0);
    parser.finish();
    return model;
}

Model parseFile(const std::string& path) {
    const std::optional<std::string> text = readFile(path);
    if (!text) throw SourceError(path, 0, "cannot read");
    return parseText(*text, path, readFile);
}

Color resolveColor(const Model& model, const ColorRef& ref) {
    if (const std::optional<Color> hex = parseHex(ref.text)) return *hex;
    const auto it = model.colors.find(ref.text);
    if (it == model.colors.end()) {
        // The error points to where the colour is used, which is why a ColorRef carries its place.
        throw SourceError(ref.where.file, ref.where.line, "unknown colour \"" + ref.text + "\"");
    }
    return it->second.first;
}

}  // namespace fh::art
