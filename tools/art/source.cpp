/*
 * Turns the text of an art source into a Model, stopping at the first problem with a SourceError.
 * parseFile reads the disk for parseText, which seeds the model with its root bone and runs a
 * Parser over it. Text is cut into lines of words, and statement() dispatches them one at a time,
 * recursing through include. Between lines, part_ tells which part receives shapes, body_ which
 * pose receives channels, and style_ holds the defaults for new shapes. Colour names may be used
 * before their definition, so finish() has to run after the whole text is read.
 */
#include "tools/art/source.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <vector>

namespace fh::art {

namespace {

// A source line with at least one word; the code above relies on words[0] existing. Numbers start
// at 1 and count blank and comment lines too, so they match an editor.
struct Line {
    int number = 0;
    std::vector<std::string> words;
};

// '#' opens a comment at the start of a line or when followed by a blank;
// elsewhere it begins a hex colour.
std::vector<Line> splitLines(std::string_view text) {
    std::vector<Line> lines;
    int number = 0;
    // A final newline leaves the text empty and adds no extra line.
    while (!text.empty()) {
        ++number;
        const std::size_t end = text.find('\n');
        std::string_view raw = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        bool lineStart = true;
        for (std::size_t i = 0; i < raw.size(); ++i) {
            const char c = raw[i];
            // In "fill #fff # note" the first '#' is kept because 'f' follows it, and the second
            // cuts the line. Leading blanks leave lineStart set, so an indented "#fff" is a
            // comment as a whole.
            if (c == '#' && (lineStart || i + 1 == raw.size() || raw[i + 1] == ' ' ||
                             raw[i + 1] == '\t' || raw[i + 1] == '\r')) {
                raw = raw.substr(0, i);
                break;
            }
            if (c != ' ' && c != '\t') lineStart = false;
        }
        Line line{number, {}};
        // Stream extraction splits at whitespace, '\r' included, so files with CRLF line ends need
        // no special case and no word is empty.
        std::istringstream words{std::string(raw)};
        for (std::string word; words >> word;) line.words.push_back(word);
        if (!line.words.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

// Words that a bone may not use as its name. A keyword that starts a line belongs here as well:
// bodyLine() looks for bones before statement() tries most keywords, so a bone of the same name
// would capture the line.
const std::set<std::string, std::less<>>& reservedWords() {
    static const std::set<std::string, std::less<>> words = {
        "name",    "canvas", "scale", "trim",   "wrap",    "color", "style", "include",
        "bone",    "rest",   "part",  "pose",   "clip",    "key",   "z",     "show",
        "hide",    "alpha",  "tint",  "circle", "ellipse", "rect",  "poly",  "blob",
        "capsule", "ring",   "star",  "line",   "arc",     "root",  "-"};
    return words;
}

// Doubles as the test for whether a line starts a shape. A new kind needs an entry here, its word
// in reservedWords() and a case in checkArgs().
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
    // from_chars does not accept a leading '+', so it is dropped first.
    if (!w.empty() && w.front() == '+') w.remove_prefix(1);
    const auto [ptr, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
    // The whole word has to be used up: "12" is a number, "12px" is not. Infinity and NaN are
    // turned down too, since from_chars would read them.
    if (ec != std::errc{} || ptr != w.data() + w.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Defaults set by style lines and copied into a shape when it is read, so a later style line
// leaves earlier shapes as they were. It carries over into and out of includes.
struct Style {
    std::optional<ColorRef> outline;
    double outlineWidth = 0;
    Tone shade;
    Tone light;
};

// Reads statements straight into the caller's model. When it throws, the model keeps whatever was
// read up to then.
class Parser {
public:
    Parser(Model& model, const FileLoader& load) : model_(model), load_(load) {}

    // Runs once for the main text and once more for each include, nested inside the statement that
    // asked for it. file_ and line_ point at the argument and at the local vector, so include()
    // has to put the old values back afterwards.
    void parse(std::string_view text, const std::string& file, int depth) {
        if (depth > 16) throw SourceError(file, 1, "includes nested too deeply");
        model_.files.push_back(file);
        const std::vector<Line> lines = splitLines(text);
        for (const Line& line : lines) {
            file_ = &file;
            line_ = &line;
            statement(depth);
        }
    }

    // Looks up the colour names kept in shapes, keys and poses. This waits until the end so that a
    // palette may stand below its users; errors still name the line of use, through the Where
    // stored in the reference.
    void finish() {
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

private:
    // ---- helpers over the current line ----
    [[noreturn]] void fail(const std::string& message) const {
        throw SourceError(*file_, line_->number, message);
    }
    const std::vector<std::string>& words() const { return line_->words; }
    Where here() const { return {*file_, line_->number}; }

    // Fetches a word that must be there. The text in `what` names it in the message, so callers
    // can read ahead without checking the count first.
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
    // The range check in number() comes first, so the cast gets a value that fits an int. "3.0"
    // passes as 3, "2.5" fails.
    int integer(std::size_t i, const char* what, int lo, int hi) const {
        const double v = number(i, what, lo, hi);
        if (v != std::floor(v)) fail(words()[0] + ": " + what + " must be a whole number");
        return static_cast<int>(v);
    }
    bool isNumber(std::size_t i) const {
        return i < words().size() && toNumber(words()[i]).has_value();
    }
    // A hex value is checked at once, while a name is taken as it stands and left for finish().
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
    // Index 0 is the root bone put in by parseText, and -1 means not found. Parts, by contrast,
    // have no built-in entry.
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
    // Parts are looked up while reading, so unlike colours they have to be defined above the line
    // that uses them.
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
        // Hex text was already checked by colorAt(), and empty text names no colour.
        if (ref.text.empty() || ref.text[0] == '#') return;
        if (!model_.colors.count(ref.text)) {
            throw SourceError(ref.where.file, ref.where.line,
                              "unknown colour \"" + ref.text + "\"");
        }
    }

    // ---- statements ----
    void statement(int depth) {
        const std::string& key = words()[0];
        if (shapeKind(key)) return shape(*shapeKind(key));
        if (body_ && bodyLine()) return;
        if (key == "color") return color();
        if (key == "style") return style();
        // Any other statement closes the open part and pose. Clearing body_ here also keeps it
        // from being used after pose(), clip() or keyLine() has grown the container it points
        // into.
        part_ = -1;
        body_ = nullptr;
        if (key == "name") return name();
        if (key == "canvas") {
            model_.canvas = canvas(1);
            // Too few words already failed in canvas(), which leaves only extra ones to catch.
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
        // These words get this far only when no pose is open, so the message can say where they
        // belong.
        if (key == "z" || key == "show" || key == "hide" || key == "alpha" || key == "tint") {
            fail(key + " belongs under a key or pose");
        }
        if (boneIndex(key) >= 0) fail("bone channels belong under a key or pose");
        fail("unknown keyword \"" + key + "\"");
    }

    void name() {
        if (words().size() != 2) fail("name takes one word");
        newName(words()[1], "sprite");
        model_.name = words()[1];
    }

    // Reads four values starting at word `at`. Shared by the canvas statement and the canvas
    // option of a clip, so it leaves the check for extra words to the caller.
    Canvas canvas(std::size_t at) const {
        Canvas c;
        c.width = integer(at, "width", 1, 4096);
        c.height = integer(at + 1, "height", 1, 4096);
        c.origin = {number(at + 2, "origin x"), number(at + 3, "origin y")};
        return c;
    }

    void color() {
        if (words().size() != 3) fail("color takes a name and a hex value");
        const std::optional<Color> c = parseHex(words()[2]);
        // A name starting with '#' could not be told from a hex value when used.
        if (words()[1][0] == '#') fail("a colour name may not start with '#'");
        if (!c) fail("bad colour \"" + words()[2] + "\" (expected #rgb, #rrggbb or #rrggbbaa)");
        model_.colors[words()[1]] = {*c, here()};  // the last definition wins
    }

    // Reads "none" or "AMOUNT|COLOR DX DY" for a tone starting at word i; returns the next index.
    std::size_t tone(std::size_t i, Tone& t, bool allowColor) const {
        const std::string& w = word(i, "shade amount or colour");
        if (w == "none") {
            t = Tone{};
            return i + 1;
        }
        // An amount and a colour are two ways to give the tone; writing a number drops a colour
        // inherited from the style. In "style shade 0.3 2 -1" the tone starts at word 2, takes
        // three words and returns 5.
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

    void style() {
        std::size_t i = 1;
        if (words().size() < 2) fail("style needs a setting: outline, shade or light");
        // One line may hold several settings; each branch moves i past the words it used.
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

    void include(int depth) {
        if (words().size() != 2) fail("include takes one path");
        namespace fs = std::filesystem;
        // Paths are taken relative to the including file and normalised, so that different
        // spellings compare equal: "../c" written in "a/b" becomes "c".
        const std::string path =
            (fs::path(*file_).parent_path() / words()[1]).lexically_normal().generic_string();
        // stack_ holds the includes that are still open, not those already finished, so two files
        // may both include a third. Its definitions are then read twice, and a repeated bone,
        // part, pose or clip fails.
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
        // Lines after the include must not add to a part or pose that the included file left open.
        part_ = -1;
        body_ = nullptr;
    }

    void bone() {
        if (words().size() < 5 || words().size() > 6) fail("bone takes NAME PARENT X Y [ROT]");
        const std::string& name = words()[1];
        newName(name, "bone");
        if (boneIndex(name) >= 0) fail("bone \"" + name + "\" is already defined");
        // The parent has to exist already, so a parent's index is lower than its child's and one
        // forward pass over the bones meets parents first. A top-level bone names "root" as its
        // parent.
        const int parent = boneIndex(words()[2]);
        if (parent < 0) fail("unknown parent bone \"" + words()[2] + "\"");
        Bone b{name, parent, {number(3, "x"), number(4, "y")}, 0, here()};
        if (words().size() == 6) b.restRot = number(5, "rotation");
        model_.bones.push_back(b);
    }

    // Moves a bone defined earlier, for instance in an include. Without ROT the old rotation
    // stays.
    void rest() {
        if (words().size() < 4 || words().size() > 5) fail("rest takes BONE X Y [ROT]");
        const int b = boneIndex(words()[1]);
        // Index 0 is the root, which may not be moved, so it is refused along with names that were
        // not found.
        if (b <= 0) fail("unknown bone \"" + words()[1] + "\"");
        model_.bones[b].rest = {number(2, "x"), number(3, "y")};
        if (words().size() == 5) model_.bones[b].restRot = number(4, "rotation");
    }

    void part() {
        const std::string& name = word(1, "part name");
        newName(name, "part");
        if (partIndex(name) >= 0) fail("part \"" + name + "\" is already defined");
        Part p;
        p.name = name;
        p.where = here();
        Vec2 at;
        double rot = 0, sx = 1, sy = 1;
        // Options may come in any order, and a repeated one overwrites the earlier value.
        for (std::size_t i = 2; i < words().size();) {
            const std::string& w = words()[i];
            if (w == "bone") {
                p.bone = boneIndex(word(i + 1, "bone name"));
                if (p.bone < 0) fail("unknown bone \"" + words()[i + 1] + "\"");
                i += 2;
            } else if (w == "z") {
                p.z = number(i + 1, "z");
                i += 2;
            } else if (w == "at") {
                at = {number(i + 1, "x"), number(i + 2, "y")};
                i += 3;
            } else if (w == "rot") {
                rot = number(i + 1, "rotation");
                i += 2;
            } else if (w == "scale") {
                sx = sy = number(i + 1, "scale", -100, 100);
                i += 2;
                // A second number is optional: "scale 2" gives 2 on both axes, "scale 2 -1" gives
                // 2 and -1.
                if (isNumber(i)) sy = number(i++, "scale y", -100, 100);
            } else if (w == "hidden") {
                p.hidden = true;
                ++i;
            } else {
                fail("unknown part option \"" + w + "\"");
            }
        }
        // Built after the loop so that the product has one fixed order, whatever the order of at,
        // rot and scale on the line.
        p.local = Affine::translate(at.x, at.y) * Affine::rotate(rot) * Affine::scale(sx, sy);
        model_.parts.push_back(std::move(p));
        // Kept as an index rather than a pointer, since the vector of parts may move when it
        // grows.
        part_ = static_cast<int>(model_.parts.size()) - 1;
    }

    void shape(ShapeKind kind) {
        if (part_ < 0) fail(words()[0] + " must follow a part line");
        Shape s;
        s.kind = kind;
        s.where = here();
        // Style values go in first and the options below overwrite them, so "outline none" on a
        // shape can switch off an inherited outline.
        s.outline = style_.outline;
        s.outlineWidth = style_.outlineWidth;
        s.shade = style_.shade;
        s.light = style_.light;
        std::size_t i = 1;
        while (isNumber(i)) s.args.push_back(number(i++, "value"));
        checkArgs(kind, s.args.size());
        while (i < words().size()) i = shapeOption(s, i);
        if (!s.fill) fail(words()[0] + " needs a fill (fill COLOR or grad ...)");
        model_.parts[part_].shapes.push_back(std::move(s));
    }

    // Checks how many numbers there are, not their values. Optional trailing values show in the
    // counts: a ring takes 4 numbers or 6, because its two angles come as a pair, so 5 is refused.
    void checkArgs(ShapeKind kind, std::size_t n) const {
        auto need = [&](bool ok, const char* form) {
            if (!ok)
                fail(words()[0] + " takes " + form + ", got " + std::to_string(n) + " numbers");
        };
        switch (kind) {
            case ShapeKind::Circle:
                return need(n == 3, "CX CY R");
            case ShapeKind::Ellipse:
                return need(n == 4 || n == 5, "CX CY RX RY [ROT]");
            case ShapeKind::Rect:
                return need(n == 4 || n == 5, "X0 Y0 X1 Y1 [RADIUS]");
            case ShapeKind::Poly:
            case ShapeKind::Blob:
                return need(n >= 6 && n % 2 == 0, "three or more X Y points");
            case ShapeKind::Capsule:
                return need(n == 5 || n == 6, "X0 Y0 X1 Y1 R0 [R1]");
            case ShapeKind::Ring:
                return need(n == 4 || n == 6, "CX CY R0 R1 [A0 A1]");
            case ShapeKind::Star:
                return need(n == 5 || n == 6, "CX CY R0 R1 POINTS [ROT]");
            case ShapeKind::Line:
                return need(n >= 4 && n % 2 == 0, "two or more X Y points");
            case ShapeKind::Arc:
                return need(n == 5, "CX CY R A0 A1");
        }
    }

    // Reads one option at word i and returns the index of the next, which drives the loop in
    // shape(). A branch that returned i unchanged would loop forever.
    std::size_t shapeOption(Shape& s, std::size_t i) {
        const std::string& w = words()[i];
        if (w == "fill") {
            s.fill = colorAt(i + 1);
            return i + 2;
        }
        if (w == "grad") {
            s.gradient = true;
            s.g0 = {number(i + 1, "gradient x0"), number(i + 2, "gradient y0")};
            s.g1 = {number(i + 3, "gradient x1"), number(i + 4, "gradient y1")};
            // The start colour of the gradient is stored as the fill, which also meets the check
            // for a fill in shape().
            s.fill = colorAt(i + 5);
            s.gradTo = colorAt(i + 6);
            return i + 7;
        }
        if (w == "outline") {
            if (word(i + 1, "outline colour") == "none") {
                s.outline.reset();
                return i + 2;
            }
            s.outline = colorAt(i + 1);
            s.outlineWidth = number(i + 2, "outline width", 0, 100);
            return i + 3;
        }
        if (w == "shade") return tone(i + 1, s.shade, true);
        if (w == "light") return tone(i + 1, s.light, true);
        if (w == "width") {
            s.width = number(i + 1, "width", 0, 1000);
            return i + 2;
        }
        if (w == "alpha") {
            s.alpha = number(i + 1, "alpha", 0, 1);
            return i + 2;
        }
        if (w == "mirror") {
            s.mirror = true;
            return i + 1;
        }
        if (w == "rep") {
            if (s.repeats.size() == 2) fail("rep may be given at most twice");
            Shape::Repeat r;
            r.count = integer(i + 1, "repeat count", 1, 1000);
            // Two repeats multiply: 100 by 100 makes 10000 copies and passes, 101 by 100 makes
            // 10100 and fails. With counts of at most 1000 the product stays within an int.
            if (!s.repeats.empty() && s.repeats[0].count * r.count > 10000) {
                fail("rep makes more than 10000 copies");
            }
            r.step = {number(i + 2, "step x"), number(i + 3, "step y")};
            s.repeats.push_back(r);
            return i + 4;
        }
        if (isNumber(i)) fail(words()[0] + ": numbers must come before the options");
        fail("unknown shape option \"" + w + "\"");
    }

    void pose() {
        const std::string& name = word(1, "pose name");
        newName(name, "pose");
        if (model_.poses.count(name)) fail("pose \"" + name + "\" is already defined");
        if (words().size() > 3) fail("pose takes NAME [BASE]");
        PoseData data;
        // The base is looked up before the new name is stored, so a pose cannot be based on
        // itself. It is copied, and the lines below change the copy.
        if (words().size() == 3) data = knownPose(2);
        body_ = &(model_.poses[name] = data);
    }

    // The caller must have checked that word i exists; there is no test here.
    const PoseData& knownPose(std::size_t i) const {
        const auto it = model_.poses.find(words()[i]);
        if (it == model_.poses.end()) fail("unknown pose \"" + words()[i] + "\"");
        return it->second;
    }

    void clip() {
        const std::string& name = word(1, "clip name");
        newName(name, "clip");
        for (const Clip& c : model_.clips) {
            if (c.name == name) fail("clip \"" + name + "\" is already defined");
        }
        Clip c;
        c.name = name;
        c.where = here();
        for (std::size_t i = 2; i < words().size();) {
            const std::string& w = words()[i];
            if (w == "frames") {
                c.frames = integer(i + 1, "frame count", 1, 256);
                i += 2;
            } else if (w == "fps") {
                c.fps = number(i + 1, "fps", 0.1, 240);
                i += 2;
            } else if (w == "loop") {
                c.loop = true;
                // A loop switches to spline interpolation, so an interp option has to come after
                // the word loop to have effect: "loop interp linear" is linear, "interp linear
                // loop" is spline.
                c.interp = Interp::Spline;
                ++i;
            } else if (w == "still") {
                c.still = true;
                ++i;
            } else if (w == "flat") {
                c.flat = true;
                ++i;
            } else if (w == "scale") {
                c.scale = number(i + 1, "scale", 0.01, 100);
                i += 2;
            } else if (w == "interp") {
                const std::string& m = word(i + 1, "interpolation");
                if (m == "linear") {
                    c.interp = Interp::Linear;
                } else if (m == "smooth") {
                    c.interp = Interp::Smooth;
                } else if (m == "spline") {
                    c.interp = Interp::Spline;
                } else {
                    fail("unknown interpolation \"" + m + "\" (linear, smooth or spline)");
                }
                i += 2;
            } else if (w == "canvas") {
                c.canvas = canvas(i + 1);
                i += 5;
            } else if (w == "parts") {
                c.parts.emplace();
                // Takes the rest of the line as part names, so parts has to be the last option.
                // The list is created even when no names follow, which keeps an empty list
                // distinct from none given.
                for (++i; i < words().size(); ++i) c.parts->push_back(knownPart(i));
            } else {
                fail("unknown clip option \"" + w + "\"");
            }
        }
        if (c.still && c.frames != 1) fail("a still clip has one frame");
        // Tested from both sides: here for a flat clip that comes after others, below for a clip
        // that comes after a flat one. Clips from includes count as well.
        if (c.flat && (c.still || !model_.clips.empty())) {
            fail("a flat clip is the only clip of its file and not still");
        }
        if (!model_.clips.empty() && model_.clips.front().flat) {
            fail("a flat clip is the only clip of its file");
        }
        model_.clips.push_back(std::move(c));
    }

    void keyLine() {
        if (model_.clips.empty()) fail("key must follow a clip line");
        Clip& c = model_.clips.back();
        if (words().size() > 3) fail("key takes FRAME [POSE]");
        Key k;
        k.time = number(1, "frame", 0, 256);
        k.where = here();
        // With 8 frames a plain clip takes times 0 to 7, while a loop takes times up to but not
        // including 8. So 7.5 is valid in a loop, between the last frame and the first, and 8 is
        // refused because it would be frame 0 again.
        const double last = c.loop ? c.frames : c.frames - 1;
        if (k.time > last || (c.loop && k.time == last)) {
            fail("key frame " + words()[1] + " is outside the clip's frames 0.." +
                 std::to_string(c.frames - 1));
        }
        // Strictly rising times keep the keys sorted and free of duplicates.
        if (!c.keys.empty() && k.time <= c.keys.back().time) {
            fail("key frames must increase");
        }
        // The named pose is copied, so lines under this key change the key and not the pose.
        if (words().size() == 3) k.pose = knownPose(2);
        c.keys.push_back(std::move(k));
        // Points into the vector of keys and holds until the next key is added; statement() clears
        // it before that happens.
        body_ = &c.keys.back().pose;
    }

    // A line under a key or pose; false if the word starts something else.
    bool bodyLine() {
        const std::string& key = words()[0];
        if (key == "z") {
            if (words().size() != 3) fail("z takes PART VALUE");
            body_->z[knownPart(1)] = number(2, "z");
            return true;
        }
        if (key == "show" || key == "hide") {
            if (words().size() < 2) fail(key + " needs part names");
            for (std::size_t i = 1; i < words().size(); ++i)
                body_->shown[knownPart(i)] = key == "show";
            return true;
        }
        if (key == "alpha") {
            if (words().size() != 2) fail("alpha takes one value");
            body_->alpha = number(1, "alpha", 0, 1);
            return true;
        }
        if (key == "tint") {
            if (words().size() != 3) fail("tint takes COLOR AMOUNT");
            body_->tint = colorAt(1);
            body_->tintAmount = number(2, "amount", 0, 1);
            return true;
        }
        const int b = boneIndex(key);
        if (b < 0) return false;
        // The bone plus channel and value pairs make an odd count: "arm rot 30 y -2" has 5 words.
        if (words().size() < 3 || words().size() % 2 == 0) fail("expected BONE CHANNEL VALUE ...");
        Channels& ch = body_->bones[b];
        for (std::size_t i = 1; i < words().size(); i += 2) {
            const std::string& c = words()[i];
            const double v = number(i + 1, "channel value");
            if (c == "rot") {
                ch.rot = v;
            } else if (c == "x") {
                ch.x = v;
            } else if (c == "y") {
                ch.y = v;
            } else if (c == "sx") {
                ch.sx = v;
            } else if (c == "sy") {
                ch.sy = v;
            } else if (c == "s") {
                // Sets both axes; a later sx or sy on the same line can still change one of them.
                ch.sx = ch.sy = v;
            } else {
                fail("unknown channel \"" + c + "\" (rot, x, y, sx, sy or s)");
            }
        }
        return true;
    }

    Model& model_;
    // Held by reference, so the loader has to outlive the parser. parseText's argument does.
    const FileLoader& load_;
    const std::string* file_ = nullptr;
    const Line* line_ = nullptr;
    std::vector<std::string> stack_;
    // Strings are allocated one by one so that their addresses stay put while the vector grows;
    // file_ points at them.
    std::vector<std::unique_ptr<std::string>> paths_;
    Style style_;
    int part_ = -1;
    PoseData* body_ = nullptr;
};

// Gives nothing when the file cannot be opened, and empty text for an empty file.
std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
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
    // The default name is the file name without folder and extension; a name line replaces it.
    model.name = std::filesystem::path(file).stem().string();
    // Must go in before parsing: the first bone line needs a parent to name, and rest() counts on
    // the root having index 0.
    model.bones.push_back(Bone{"root", -1, {}, 0, {file, 0}});
    Parser parser(model, load);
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
    // Hex is tried before the palette. A palette entry pairs the colour with the place it was
    // defined, hence the `first` below.
    if (const std::optional<Color> hex = parseHex(ref.text)) return *hex;
    const auto it = model.colors.find(ref.text);
    if (it == model.colors.end()) {
        throw SourceError(ref.where.file, ref.where.line, "unknown colour \"" + ref.text + "\"");
    }
    return it->second.first;
}

}  // namespace fh::art
