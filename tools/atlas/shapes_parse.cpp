/*
 * Turns the text list into shape definitions, one line at a time. A line is split into words, its
 * fields are checked from left to right, and the first mistake ends the parse with its file and
 * line number. Definitions are appended to the caller's list, so those before a bad line remain
 * there.
 */
#include <charconv>
#include <sstream>

#include "tools/atlas/shapes.h"

namespace fh::atlas {

namespace {

bool parseColour(const std::string& s, Rgba& out) {
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    // Alpha starts opaque, for colours given without it.
    uint8_t c[4] = {0, 0, 0, 255};
    // Reads two hex digits per step: three steps for 7 characters, four for 9. "#ff8000" gives
    // 255, 128, 0 and keeps alpha 255.
    for (size_t i = 0; i + 1 < s.size(); i += 2) {
        auto r = std::from_chars(s.data() + 1 + i, s.data() + 3 + i, c[i / 2], 16);
        // from_chars stops at the first character it cannot use, so the end is checked too;
        // otherwise "1g" would pass as 1.
        if (r.ec != std::errc() || r.ptr != s.data() + 3 + i) return false;
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

bool parseSize(const std::string& s, int& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole word must be used up, which refuses "12px". The range is tested only after a
    // successful conversion.
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && out >= 1 && out <= 4096;
}

bool knownShape(const std::string& s) {
    return s == "rect" || s == "roundrect" || s == "circle" || s == "triangle" || s == "hero";
}

}  // namespace

bool parseShapes(const std::string& text, const std::string& fileName, std::vector<ShapeDef>& out,
                 std::string& error) {
    std::istringstream in(text);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        // Words are never empty, so the first character exists.
        if (w.empty() || w[0][0] == '#') continue;
        // Always returns false, so a caller can report and leave in one statement.
        auto fail = [&](const std::string& what) {
            error = fileName + ":" + std::to_string(n) + ": " + what;
            return false;
        };
        if (w.size() < 5 || w.size() > 6)
            return fail("expected: name width height shape colour [outline]");
        ShapeDef s;
        s.name = w[0];
        s.line = n;
        // Two dots are refused anywhere in the name, so "a..b" is turned down as well.
        if (s.name.find("..") != std::string::npos || s.name.front() == '/')
            return fail("the name \"" + s.name + "\" must stay inside the folder");
        if (!parseSize(w[1], s.width) || !parseSize(w[2], s.height))
            return fail("width and height are whole numbers from 1 to 4096");
        s.shape = w[3];
        if (!knownShape(s.shape))
            return fail("unknown shape \"" + s.shape +
                        "\" (rect, roundrect, circle, triangle, hero)");
        if (!parseColour(w[4], s.fill)) return fail("\"" + w[4] + "\" is not #rrggbb[aa]");
        if (w.size() == 6) {
            if (!parseColour(w[5], s.outline)) return fail("\"" + w[5] + "\" is not #rrggbb[aa]");
            s.hasOutline = true;
        }
        // Two shapes of one name would write the same PNG. Entries already in out when the call
        // starts count too.
        for (auto& prev : out)
            if (prev.name == s.name)
                return fail("\"" + s.name + "\" is already drawn on line " +
                            std::to_string(prev.line));
        out.push_back(s);
    }
    return true;
}

}  // namespace fh::atlas
