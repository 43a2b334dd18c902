/*
 * Turns the text of a Tiled JSON map into a TiledMap. loadTiledMap() reads the file and passes its
 * text to parseTiledMap(), which parses it and has readMap() fill a local map. The helpers report
 * bad input through fail(), whose MapError is caught in parseTiledMap() and becomes the error
 * text, so the caller's map is replaced only on success. Tilesets are read before layers because
 * the tile ids of a layer are checked against them.
 */
#include "platform/tilemap/tiled_map.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string_view>

#include "platform/core/load_limits.h"

namespace fh {

namespace {

using nlohmann::json;

// What is wrong with the map; the file name is added by loadTiledMap.
struct MapError {
    std::string what;
};

// Callers rely on this not returning: after a missing key, wholeNumber() and text() would
// otherwise go on to use a null pointer.
[[noreturn]] void fail(std::string what) {
    throw MapError{std::move(what)};
}

// The result points into j, so it must not outlive the document.
const json* find(const json& j, const char* key) {
    auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}

// The fallback covers a missing key only. A key that is present with a wrong value fails even when
// there is a fallback.
int32_t wholeNumber(const json& j, const char* key, const std::string& where,
                    std::optional<int32_t> fallback = std::nullopt) {
    const json* v = find(j, key);
    if (!v) {
        if (fallback) return *fallback;
        fail(where + "\"" + key + "\" is missing");
    }
    // Unsigned values are compared as uint64_t, because a huge one read as int64_t could turn
    // negative and pass the lower test. 2147483648 is refused, and so is 3.0, which the parser
    // stores as a floating-point number.
    const bool fits = v->is_number_unsigned()
                          ? v->get<uint64_t>() <= uint64_t{std::numeric_limits<int32_t>::max()}
                          : v->is_number_integer() &&
                                v->get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                                v->get<int64_t>() <= std::numeric_limits<int32_t>::max();
    if (!fits)
        fail(where + "\"" + key + "\" must be a whole number from -2147483648 to 2147483647");
    return static_cast<int32_t>(v->get<int64_t>());
}

std::string text(const json& j, const char* key, const std::string& where,
                 std::optional<std::string> fallback = std::nullopt) {
    const json* v = find(j, key);
    if (!v) {
        if (fallback) return *fallback;
        fail(where + "\"" + key + "\" is missing");
    }
    if (!v->is_string()) fail(where + "\"" + key + "\" must be a text");
    return v->get<std::string>();
}

bool flag(const json& j, const char* key, const std::string& where, bool fallback) {
    const json* v = find(j, key);
    if (!v) return fallback;
    if (!v->is_boolean()) fail(where + "\"" + key + "\" must be true or false");
    return v->get<bool>();
}

float number(const json& j, const char* key, const std::string& where, float fallback) {
    const json* v = find(j, key);
    if (!v) return fallback;
    // The range is tested on the double, before the value is narrowed to float.
    if (!v->is_number() || !limits::inWorldRange(v->get<double>()))
        fail(where + "\"" + key + "\" must be a number " + limits::worldRangeText());
    return static_cast<float>(v->get<double>());
}

// Ids need all 32 bits because the top three are flip flags, so wholeNumber() with its int32_t
// limit would refuse some of them. 2147483649, for example, is tile 1 with the highest bit set.
uint32_t gidOf(const json& v, const std::string& where) {
    if (!v.is_number_unsigned() || v.get<uint64_t>() > 0xFFFFFFFFu)
        fail(where + "\"data\" must hold tile ids (whole numbers from 0)");
    return static_cast<uint32_t>(v.get<uint64_t>());
}

// Splits the text at commas and trims blanks around each cell. "1, 2," followed by a line break
// gives 1 and 2, while "1,,2" fails at the empty cell in the middle. An empty text gives no cells,
// which readLayers() then refuses by the count.
std::vector<uint32_t> csvCells(const std::string& data, const std::string& where) {
    std::vector<uint32_t> out;
    size_t pos = 0;
    while (pos < data.size()) {
        size_t end = data.find(',', pos);
        if (end == std::string::npos) end = data.size();
        std::string_view cell(data.data() + pos, end - pos);
        auto blank = [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; };
        while (!cell.empty() && blank(cell.front())) cell.remove_prefix(1);
        while (!cell.empty() && blank(cell.back())) cell.remove_suffix(1);
        pos = end + 1;
        if (cell.empty() && end == data.size()) break;  // a trailing comma
        uint32_t gid = 0;
        auto [p, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), gid);
        // from_chars stops at the first character that is not a digit, so p must have reached the
        // end of the cell; otherwise "12x" would pass as 12. An id above 4294967295 sets ec.
        if (cell.empty() || ec != std::errc() || p != cell.data() + cell.size())
            fail(where + "\"data\" has \"" + std::string(cell) + "\" where a tile id belongs");
        out.push_back(gid);
    }
    return out;
}

std::vector<uint32_t> layerCells(const json& layer, const std::string& where) {
    if (find(layer, "chunks")) fail(where + "has chunks: infinite maps are not supported");
    const json* data = find(layer, "data");
    if (!data) fail(where + "\"data\" is missing");
    // The encoding is judged before the data itself, so base64 text gets its own message instead
    // of a complaint about a bad CSV cell.
    std::string encoding = text(layer, "encoding", where, "csv");
    if (encoding == "base64") fail("base64 layer data is not supported; export with CSV");
    if (encoding != "csv") fail(where + "unknown \"encoding\" \"" + encoding + "\"");
    if (data->is_string()) return csvCells(data->get<std::string>(), where);
    if (!data->is_array()) fail(where + "\"data\" must be a list of tile ids or a CSV text");
    std::vector<uint32_t> out;
    out.reserve(data->size());
    for (const json& v : *data) out.push_back(gidOf(v, where));
    return out;
}

// Every tile id of a layer must belong to one of the map's tilesets, so
// nothing downstream sizes a table by an id nobody drew.
void checkTileIds(const TiledLayer& layer, const TiledMap& map, const std::string& where) {
    for (size_t n = 0; n < layer.gids.size(); ++n) {
        const uint32_t gid = layer.gids[n] & ~TiledMap::kFlipMask;
        if (gid == 0 || map.tilesetOf(gid)) continue;
        // Cells are counted row by row: in a map 10 tiles wide, n = 23 is column 3, row 2. The
        // division relies on readMap() having refused a width of 0.
        fail(where + "tile id " + std::to_string(gid) + " (column " +
             std::to_string(n % static_cast<size_t>(map.width)) + ", row " +
             std::to_string(n / static_cast<size_t>(map.width)) + ") belongs to no tileset");
    }
}

// Tile layers in drawing order; groups are flattened, their visibility and
// parallax passed on to the layers inside.
void readLayers(const json& layers, TiledMap& map, bool visible, float parallax, int depth) {
    if (!layers.is_array()) fail("\"layers\" must be a list");
    // The map's own list is depth 0 and each group adds one, which bounds the recursion.
    if (depth > limits::kMaxNesting)
        fail("groups nest more than " + std::to_string(limits::kMaxNesting) + " levels deep");
    for (const json& l : layers) {
        if (!l.is_object()) fail("a layer must be a JSON object");
        std::string name = text(l, "name", "a layer: ", "");
        std::string where = "layer \"" + name + "\": ";
        std::string type = text(l, "type", where);
        // A hidden group hides what is inside it, whatever the inner layers say themselves.
        bool shown = visible && flag(l, "visible", where, true);
        // Factors multiply on the way down: a layer at 0.5 in a group at 0.5 ends up at 0.25.
        float px = parallax * number(l, "parallaxx", where, 1);
        if (type == "group") {
            const json* inner = find(l, "layers");
            if (inner) readLayers(*inner, map, shown, px, depth + 1);
            continue;
        }
        if (type != "tilelayer") continue;  // objects and images are not drawn from maps
        TiledLayer layer;
        layer.name = name;
        layer.visible = shown;
        layer.parallax = px;
        layer.gids = layerCells(l, where);
        // Widened before multiplying, since a map of 50000 x 50000 has 2500000000 cells, more than
        // an int32_t holds.
        size_t want = static_cast<size_t>(map.width) * map.height;
        if (layer.gids.size() != want)
            fail(where + "\"data\" has " + std::to_string(layer.gids.size()) + " cells, expected " +
                 std::to_string(want) + " (" + std::to_string(map.width) + " x " +
                 std::to_string(map.height) + ")");
        checkTileIds(layer, map, where);
        map.layers.push_back(std::move(layer));
    }
}

void readTilesets(const json& sets, TiledMap& map) {
    if (!sets.is_array()) fail("\"tilesets\" must be a list");
    for (size_t i = 0; i < sets.size(); ++i) {
        const json& s = sets[i];
        std::string where = "tileset " + std::to_string(i + 1) + ": ";
        if (!s.is_object()) fail(where + "must be a JSON object");
        TiledTileset t;
        t.firstGid = wholeNumber(s, "firstgid", where);
        // The test for values below 1 comes first, so the cast decides only for positive numbers.
        // The upper limit is 536870911, the largest id that leaves the three flip bits clear.
        if (t.firstGid < 1 || static_cast<uint32_t>(t.firstGid) > ~TiledMap::kFlipMask)
            fail(where + "\"firstgid\" must be from 1 to " + std::to_string(~TiledMap::kFlipMask));
        if (const json* source = find(s, "source")) {
            // An external tileset: its file's name stands for it.
            if (!source->is_string()) fail(where + "\"source\" must be a text");
            // "sets/forest.tsx" becomes "forest". tileCount stays 0 here, which tilesetOf() takes
            // as having no known end.
            t.name = std::filesystem::path(source->get<std::string>()).stem().string();
        } else {
            t.name = text(s, "name", where);
            t.tileCount = wholeNumber(s, "tilecount", where, 0);
            t.columns = wholeNumber(s, "columns", where, 0);
            if (t.tileCount < 0 || t.columns < 0)
                fail(where + "\"tilecount\" and \"columns\" must not be negative");
        }
        map.tilesets.push_back(std::move(t));
    }
    // tilesetOf() takes the last tileset that starts at or below an id, so the list must ascend by
    // firstGid. Equal starts keep their file order, and the later one wins.
    std::stable_sort(
        map.tilesets.begin(), map.tilesets.end(),
        [](const TiledTileset& a, const TiledTileset& b) { return a.firstGid < b.firstGid; });
}

void readMap(const json& j, TiledMap& map) {
    if (!j.is_object()) fail("a map must be a JSON object");
    if (flag(j, "infinite", "", false))
        fail("infinite maps are not supported; switch off \"Infinite\" in the map properties");
    std::string orientation = text(j, "orientation", "", "orthogonal");
    if (orientation != "orthogonal")
        fail("only orthogonal maps are supported, this one is " + orientation);
    map.width = wholeNumber(j, "width", "");
    map.height = wholeNumber(j, "height", "");
    map.tileWidth = wholeNumber(j, "tilewidth", "");
    map.tileHeight = wholeNumber(j, "tileheight", "");
    // Later code divides by the width and sizes layers by width times height, so zero and negative
    // values must stop here.
    if (map.width <= 0 || map.height <= 0 || map.tileWidth <= 0 || map.tileHeight <= 0)
        fail("width, height, tilewidth and tileheight must be above 0");
    // A map without tilesets is accepted, but then checkTileIds() lets only empty cells through.
    if (const json* sets = find(j, "tilesets")) readTilesets(*sets, map);
    const json* layers = find(j, "layers");
    if (!layers) fail("\"layers\" is missing");
    readLayers(*layers, map, true, 1, 0);
}

}  // namespace

// With tilesets starting at 1 and 101, id 150 picks the second. If that one has 40 tiles its ids
// end at 140, so the result is null rather than the first tileset. The pointer refers into
// tilesets and goes stale when that vector is changed or moved from.
const TiledTileset* TiledMap::tilesetOf(uint32_t gid) const {
    gid &= ~kFlipMask;
    if (gid == 0) return nullptr;
    const TiledTileset* found = nullptr;
    for (const auto& t : tilesets)
        if (static_cast<uint32_t>(t.firstGid) <= gid) found = &t;
    // The sum is made in 64 bits because a large firstGid plus a large tileCount can exceed 32.
    if (found && found->tileCount > 0 &&
        uint64_t{gid} >=
            static_cast<uint64_t>(found->firstGid) + static_cast<uint64_t>(found->tileCount))
        return nullptr;
    return found;
}

bool loadTiledMap(const std::string& path, TiledMap& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot open the map file";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return parseTiledMap(text.str(), path, out, error);
}

bool parseTiledMap(const std::string& text, const std::string& path, TiledMap& out,
                   std::string& error) {
    TiledMap map;
    try {
        const json j = json::parse(text);
        // Checked before readMap() looks at any content, and over the whole document, including
        // parts the map reader skips.
        if (limits::deeperThan(j, limits::kMaxJsonDepth))
            fail("lists and objects nest more than " + std::to_string(limits::kMaxJsonDepth) +
                 " levels deep");
        readMap(j, map);
    } catch (const json::parse_error& e) {
        // parse_error derives from json::exception, so this handler has to stand before the
        // general one. The library starts its message with a bracketed error id, which is cut off
        // up to and including the first "] ".
        std::string what = e.what();
        if (auto p = what.find("] "); p != std::string::npos) what.erase(0, p + 2);
        error = path + ": broken JSON: " + what;
        return false;
    } catch (const json::exception& e) {
        error = path + ": " + e.what();
        return false;
    } catch (const MapError& e) {
        error = path + ": " + e.what;
        return false;
    }
    out = std::move(map);
    return true;
}

}  // namespace fh
