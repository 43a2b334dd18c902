/*
 * Converts level layouts between a plain text form and Tiled JSON maps. parseLayout and
 * layoutFromTiled both fill a Layout, a tileset name plus rows of tile characters, while
 * layoutText and tiledJson write one out. tileIds picks the edge and corner tiles from each cell's
 * neighbours, so the text never stores them and reading a map back folds them into one character.
 * The writers of tile ids rely on at least one row and on rows of equal width, which both readers
 * ensure.
 */
#include "tools/levelmap/levelmap.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace fh::levelmap {

namespace {

// Tile ids of the tilesets (content/ART.md): first gid 1.
enum Tile : int {
    // layoutFromTiled tests ranges of these ids, so kTop to kTopRight and kPlatform to
    // kPlatformRight must stay contiguous.
    kEmpty = 0,
    kTop = 1,
    kFill = 2,
    kTopLeft = 3,
    kTopRight = 4,
    kPlatform = 5,
    kPlatformLeft = 6,
    kPlatformRight = 7,
    kWall = 8,
};
// Tiled's flag for a tile drawn upside down: the hanging roof.
constexpr int kFlipped = 0x40000000;

// A space is not listed because parseLayout turns it into '.' before asking.
bool known(char c) {
    return c == '.' || c == '#' || c == '=' || c == 'W' || c == 'R';
}

}  // namespace

// Reads header lines until "rows"; after that each line is a row of tiles. The switch matters
// because '#' opens a comment in the header but means ground in a row. On failure out may hold
// what was read so far.
bool parseLayout(const std::string& text, Layout& out, std::string& error) {
    std::istringstream in(text);
    std::string line;
    int n = 0;
    bool inRows = false;
    out = {};
    while (std::getline(in, line)) {
        // Skipped lines count too, so the number in a message matches the file.
        ++n;
        // Files with Windows line ends leave a '\r' here, which would otherwise be an unknown
        // tile.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string where = "line " + std::to_string(n) + ": ";
        if (!inRows) {
            if (line.empty() || line[0] == '#') continue;
            std::istringstream words(line);
            std::string key, value;
            words >> key >> value;
            if (key == "tileset" && !value.empty()) {
                out.tileset = value;
            } else if (key == "rows") {
                inRows = true;
            } else {
                error = where + "expected \"tileset NAME\" or \"rows\", got \"" + line + "\"";
                return false;
            }
            continue;
        }
        for (char& c : line) {
            if (c == ' ') c = '.';
            if (!known(c)) {
                error = where + "unknown tile '" + std::string(1, c) +
                        "' (use . # = W R: nothing, ground, platform, wall, roof)";
                return false;
            }
        }
        // Trailing spaces count as empty tiles and a blank line is a row of width 0, so a blank
        // line after the first row of tiles is refused. tileIds depends on the equal widths.
        if (!out.rows.empty() && line.size() != out.rows.front().size()) {
            error = where + "a row of " + std::to_string(line.size()) + " tiles, the first has " +
                    std::to_string(out.rows.front().size());
            return false;
        }
        out.rows.push_back(line);
    }
    // The comma operator sets the message first, then returns false.
    if (out.tileset.empty()) return error = "no \"tileset NAME\" line", false;
    if (out.rows.empty() || out.rows.front().empty()) return error = "no rows", false;
    return true;
}

// Returns one id per cell, row by row from the top. The layout must have a first row, since its
// length gives the width.
std::vector<int> tileIds(const Layout& layout) {
    const int h = static_cast<int>(layout.rows.size());
    const int w = static_cast<int>(layout.rows.front().size());
    auto at = [&](int x, int y) {
        // Cells beyond the border read as empty, so ground in the top row shows grass and ground
        // at the sides gets corners.
        return x < 0 || y < 0 || x >= w || y >= h ? '.' : layout.rows[y][x];
    };
    // Platforms and roofs do not count as solid, so ground beside or below them keeps its open
    // edge.
    auto solid = [&](int x, int y) { return at(x, y) == '#' || at(x, y) == 'W'; };
    std::vector<int> ids;
    ids.reserve(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // For ground, something solid above wins and gives plain fill; otherwise the sides
            // decide. An open row "###" becomes 3, 1, 4, and a lone '#' is open on both sides and
            // becomes 1.
            switch (at(x, y)) {
                case '#':
                    // A thin platform over the ground floats at the top of
                    // its cell: the grass under it still shows.
                    if (solid(x, y - 1))
                        ids.push_back(kFill);
                    else if (!solid(x - 1, y) && solid(x + 1, y))
                        ids.push_back(kTopLeft);
                    else if (!solid(x + 1, y) && solid(x - 1, y))
                        ids.push_back(kTopRight);
                    else
                        ids.push_back(kTop);
                    break;
                case '=': {
                    // "===" becomes 6, 5, 7, and a single '=' has no neighbour on either side and
                    // becomes 5.
                    bool left = at(x - 1, y) == '=', right = at(x + 1, y) == '=';
                    ids.push_back(!left && right   ? kPlatformLeft
                                  : left && !right ? kPlatformRight
                                                   : kPlatform);
                    break;
                }
                case 'W':
                    ids.push_back(kWall);
                    break;
                case 'R':  // ground upside down: its lowest row shows the grass
                    // In a column of two roof cells the upper one has roof below it and becomes
                    // flipped fill, 1073741826; the lower becomes flipped top, 1073741825.
                    ids.push_back(kFlipped | (at(x, y + 1) == 'R' ? kFill : kTop));
                    break;
                default:
                    ids.push_back(kEmpty);
            }
        }
    return ids;
}

std::string tiledJson(const Layout& layout) {
    const size_t h = layout.rows.size(), w = layout.rows.front().size();
    std::ostringstream o;
    // The text is written by hand to keep one line per tile row; only the tileset name goes
    // through the JSON library, which quotes and escapes it.
    o << "{\n \"type\": \"map\",\n \"version\": \"1.10\",\n \"orientation\": \"orthogonal\",\n"
      << " \"renderorder\": \"right-down\",\n \"infinite\": false,\n"
      << " \"width\": " << w << ",\n \"height\": " << h << ",\n"
      << " \"tilewidth\": 100,\n \"tileheight\": 100,\n"
      << " \"tilesets\": [\n  {\n   \"firstgid\": 1,\n   \"name\": "
      << nlohmann::json(layout.tileset)
      << ",\n   \"tilecount\": 8,\n   \"columns\": 8,\n   \"tilewidth\": 100,\n"
      << "   \"tileheight\": 100\n  }\n ],\n"
      << " \"layers\": [\n  {\"type\": \"tilelayer\", \"name\": \"solid\", \"width\": " << w
      << ", \"height\": " << h
      << ", \"visible\": true, \"opacity\": 1, \"x\": 0, \"y\": 0, \"data\": [\n";
    std::vector<int> ids = tileIds(layout);
    for (size_t y = 0; y < h; ++y) {
        for (size_t x = 0; x < w; ++x) {
            o << ids[y * w + x];
            // False only for the very last tile, as JSON allows no trailing comma. A 2 by 2 map
            // gets three commas.
            if (x + 1 < w || y + 1 < h) o << ',';
        }
        o << '\n';
    }
    o << "  ]}\n ]\n}\n";
    return o.str();
}

// Reads the first tileset's name and the first layer called "solid"; other layers are ignored. The
// edge variants all become '#' or '=', and tileIds works them out afresh when the map is written
// again.
bool layoutFromTiled(const std::string& text, Layout& out, std::string& error) {
    // With exceptions turned off, bad JSON gives a discarded value, which the next line tests.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return error = "not a JSON object", false;
    int w = j.value("width", 0), h = j.value("height", 0);
    if (w <= 0 || h <= 0 || !j.contains("tilesets") || j["tilesets"].empty())
        return error = "no width, height or tileset", false;
    out = {};
    out.tileset = j["tilesets"][0].value("name", "");
    for (auto& l : j.value("layers", nlohmann::json::array())) {
        if (l.value("name", "") != "solid") continue;
        // A missing "data" becomes null here and fails the array test. The size test must come
        // before the indexing below.
        auto& data = l["data"];
        if (!data.is_array() || data.size() != static_cast<size_t>(w) * h)
            return error = "the solid layer is not width x height tiles", false;
        for (int y = 0; y < h; ++y) {
            std::string row;
            for (int x = 0; x < w; ++x) {
                int id = data[static_cast<size_t>(y) * w + x].get<int>();
                // Flipped ids are matched whole and first, because the flag puts them far above
                // the plain ranges and they would end as '?'.
                if (id == (kFlipped | kTop) || id == (kFlipped | kFill)) {
                    row += 'R';
                    continue;
                }
                row += id == kEmpty                              ? '.'
                       : id >= kTop && id <= kTopRight           ? '#'
                       : id >= kPlatform && id <= kPlatformRight ? '='
                       : id == kWall                             ? 'W'
                                                                 : '?';
                if (row.back() == '?')
                    return error = "tile id " + std::to_string(id) + " is not a layout tile", false;
            }
            out.rows.push_back(row);
        }
        return true;
    }
    return error = "no layer named \"solid\"", false;
}

bool readTextFile(const std::string& path, std::string& out) {
    // Binary mode keeps the bytes as they are, and parseLayout deals with any '\r'. If the file
    // cannot be opened, out is left untouched; an empty file succeeds with an empty string.
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

// parseLayout reads this back to the same layout when the tileset name is a single word. Comments
// are not kept, and blanks come out as '.'.
std::string layoutText(const Layout& layout) {
    std::string s = "tileset " + layout.tileset + "\nrows\n";
    for (auto& r : layout.rows) s += r + "\n";
    return s;
}

}  // namespace fh::levelmap
