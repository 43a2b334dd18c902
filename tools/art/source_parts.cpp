// Art sources: the skeleton (bones and their rest positions) and the parts
// with their shapes.
#include "tools/art/source_parser.h"

namespace fh::art::detail {

// The parent must already be defined, so a bone added here sits after its parent in the list and
// one forward pass meets parents first. The checks throw before the push, so a bad line adds
// nothing.
void Parser::bone() {
    // The counts include the keyword: 5 words leave the rotation at 0, 6 set it.
    if (words().size() < 5 || words().size() > 6) fail("bone takes NAME PARENT X Y [ROT]");
    const std::string& name = words()[1];
    newName(name, "bone");
    if (boneIndex(name) >= 0) fail("bone \"" + name + "\" is already defined");
    const int parent = boneIndex(words()[2]);
    if (parent < 0) fail("unknown parent bone \"" + words()[2] + "\"");
    Bone b{name, parent, {number(3, "x"), number(4, "y")}, 0, here()};
    if (words().size() == 6) b.restRot = number(5, "rotation");
    model_.bones.push_back(b);
}

// Replaces the rest position that the bone line gave. Without ROT the old rotation stays: after
// "bone arm body 1 2 30", "rest arm 4 5" moves the bone to 4,5 and keeps 30.
void Parser::rest() {
    if (words().size() < 4 || words().size() > 5) fail("rest takes BONE X Y [ROT]");
    const int b = boneIndex(words()[1]);
    // Index 0 is refused along with -1, so a rest line cannot move the first bone, though parts
    // and other bones may still hang from it.
    if (b <= 0) fail("unknown bone \"" + words()[1] + "\"");
    model_.bones[b].rest = {number(2, "x"), number(3, "y")};
    if (words().size() == 5) model_.bones[b].restRot = number(4, "rotation");
}

// Options come in any order, and a repeated one overwrites the earlier value. The part is stored
// only once its whole line has been read without an error.
void Parser::part() {
    const std::string& name = word(1, "part name");
    newName(name, "part");
    if (partIndex(name) >= 0) fail("part \"" + name + "\" is already defined");
    Part p;
    p.name = name;
    p.where = here();
    Vec2 at;
    double rot = 0, sx = 1, sy = 1;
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
            // The second factor is recognised by being a number: "scale 2" gives 2 and 2, "scale 2
            // -1" gives 2 and -1, and "scale 2 hidden" leaves "hidden" for the next turn of the
            // loop.
            if (isNumber(i)) sy = number(i++, "scale y", -100, 100);
        } else if (w == "hidden") {
            p.hidden = true;
            ++i;
        } else {
            fail("unknown part option \"" + w + "\"");
        }
    }
    // The factors keep this order however the line was written, so "rot 30 at 5 0" equals "at 5 0
    // rot 30". Swapping them would let the rotation or scale act on the offset.
    p.local = Affine::translate(at.x, at.y) * Affine::rotate(rot) * Affine::scale(sx, sy);
    model_.parts.push_back(std::move(p));
    // An index stays valid when a later push_back moves the parts in memory; a pointer would not.
    part_ = static_cast<int>(model_.parts.size()) - 1;
}

// Copies the current style first, so options on the line can override it and later style lines
// leave this shape alone.
void Parser::shape(ShapeKind kind) {
    if (part_ < 0) fail(words()[0] + " must follow a part line");
    Shape s;
    s.kind = kind;
    s.where = here();
    s.outline = style_.outline;
    s.outlineWidth = style_.outlineWidth;
    s.shade = style_.shade;
    s.light = style_.light;
    // In "circle 0 0 5 fill red" words 1 to 3 become the arguments and the options start at word
    // 4.
    std::size_t i = 1;
    while (isNumber(i)) s.args.push_back(number(i++, "value"));
    checkArgs(kind, s.args.size());
    while (i < words().size()) i = shapeOption(s, i);
    if (!s.fill) fail(words()[0] + " needs a fill (fill COLOR or grad ...)");
    model_.parts[part_].shapes.push_back(std::move(s));
}

// Judges only how many numbers were given, not their values.
void Parser::checkArgs(ShapeKind kind, std::size_t n) const {
    auto need = [&](bool ok, const char* form) {
        if (!ok) fail(words()[0] + " takes " + form + ", got " + std::to_string(n) + " numbers");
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
            // Points come in pairs, so 6 or 8 numbers pass and 7 fail.
            return need(n >= 6 && n % 2 == 0, "three or more X Y points");
        case ShapeKind::Capsule:
            return need(n == 5 || n == 6, "X0 Y0 X1 Y1 R0 [R1]");
        case ShapeKind::Ring:
            // The two angles go together: 5 numbers are refused.
            return need(n == 4 || n == 6, "CX CY R0 R1 [A0 A1]");
        case ShapeKind::Star:
            return need(n == 5 || n == 6, "CX CY R0 R1 POINTS [ROT]");
        case ShapeKind::Line:
            return need(n >= 4 && n % 2 == 0, "two or more X Y points");
        case ShapeKind::Arc:
            return need(n == 5, "CX CY R A0 A1");
    }
}

// Handles the option at word i and returns the index of the next unread word, which the loop in
// shape continues from.
std::size_t Parser::shapeOption(Shape& s, std::size_t i) {
    const std::string& w = words()[i];
    if (w == "fill") {
        s.fill = colorAt(i + 1);
        return i + 2;
    }
    if (w == "grad") {
        s.gradient = true;
        s.g0 = {number(i + 1, "gradient x0"), number(i + 2, "gradient y0")};
        s.g1 = {number(i + 3, "gradient x1"), number(i + 4, "gradient y1")};
        s.fill = colorAt(i + 5);
        s.gradTo = colorAt(i + 6);
        return i + 7;
    }
    if (w == "outline") {
        // "none" drops an outline inherited from the style and takes no width, hence two words
        // here and three below.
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
        // Both counts are at most 1000, so the product fits an int. 100 by 100 is just allowed;
        // 101 by 100 is not.
        if (!s.repeats.empty() && s.repeats[0].count * r.count > 10000) {
            fail("rep makes more than 10000 copies");
        }
        r.step = {number(i + 2, "step x"), number(i + 3, "step y")};
        s.repeats.push_back(r);
        return i + 4;
    }
    // A number left over after an option, as in "fill red 3", gets its own message instead of
    // being called an unknown option.
    if (isNumber(i)) fail(words()[0] + ": numbers must come before the options");
    fail("unknown shape option \"" + w + "\"");
}

}  // namespace fh::art::detail
