/*
 * Draws a scene as text by stamping one character per recognised object onto a copy of its map's
 * layout. The scene JSON gives the map's name and world position, then a recursive walk turns the
 * object tree into a flat list of world positions with marks. Those are converted to grid cells,
 * and the grid is printed with world coordinates along the top and left. World y grows upwards
 * while rows count down from the top, so the vertical axis is flipped on the way.
 */
#include "tools/levelmap/overview.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tools/levelmap/levelmap.h"

namespace fh::levelmap {

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// The mark of an object: by its prefab's name, or by a component it holds.
struct Mark {
    const char* key;
    char c;
};
// Prefab names and component classes share this table, and the first matching row wins, so order
// matters. The legend printed by sceneOverview is separate fixed text and has to be kept in step
// by hand.
constexpr Mark kMarks[] = {
    {"coin", 'o'},        {"chest", 'C'},       {"spikes", '^'},  {"saw", '*'},
    {"blade", '~'},       {"club", '~'},        {"fall", 'v'},    {"goblin", 'g'},
    {"skeleton", 's'},    {"slime", 'm'},       {"goal", 'F'},    {"gate", '|'},
    {"hero_mharb", 'H'},  {"entrance", 'E'},    {"sign", 'T'},    {"lift", 'L'},
    {"falling", 'x'},     {"Coin", 'o'},        {"Cnzz", 'C'},    {"Cnzyy", 'C'},
    {"Trap2", '^'},       {"AI", 'e'},          {"Coll", 'F'},    {"Box8", '+'},
    {"Mover", 'L'},       {"springboard", 'J'}, {"JumpPad", 'J'}, {"stone_fading", '_'},
    {"FadingStone", '_'},
};

char markOf(const json& o) {
    if (auto p = o.find("prefab"); p != o.end() && p->is_string()) {
        std::string name = *p;
        // A prefab matches by prefix, so a name like "goblin_2" gets 'g'. One that matches nothing
        // returns 0 without its components being tried.
        for (const Mark& m : kMarks)
            if (name.rfind(m.key, 0) == 0) return m.c;
        return 0;
    }
    for (auto& c : o.value("components", json::array())) {
        std::string cls = c.value("class", "");
        for (const Mark& m : kMarks)
            if (cls == m.key) return m.c;
    }
    return 0;
}

struct Placed {
    double x, y;
    char c;
};

// An instance without a pos stands where its prefab's root does.
json positionOf(const json& o, const fs::path& prefabDir) {
    if (auto p = o.find("pos"); p != o.end()) return *p;
    std::string text;
    if (auto p = o.find("prefab");
        p != o.end() && p->is_string() &&
        readTextFile((prefabDir / (p->get<std::string>() + ".json")).string(), text)) {
        json root = json::parse(text, nullptr, false);
        if (root.is_object() && root.contains("pos")) return root["pos"];
    }
    // A null result is not an array, so collect leaves the object at its parent's position.
    return json();
}

// Positions add up down the tree: a child at (1.5, 0) under a parent at (10, 2) lands at (11.5,
// 2). Unmarked objects still pass their offset on to their children.
void collect(const json& list, double px, double py, const fs::path& prefabDir,
             std::vector<Placed>& out) {
    for (auto& o : list) {
        double x = px, y = py;
        json pos = positionOf(o, prefabDir);
        if (auto p = &pos; p->is_array() && p->size() >= 2) {
            x += (*p)[0].get<double>();
            y += (*p)[1].get<double>();
        }
        if (char c = markOf(o)) out.push_back({x, y, c});
        if (auto ch = o.find("children"); ch != o.end() && !o.contains("prefab"))
            collect(*ch, x, y, prefabDir, out);
    }
}

}  // namespace

bool sceneOverview(const std::string& sceneFile, const std::string& mapDir, std::string& out,
                   std::string& error) {
    std::string text;
    if (!readTextFile(sceneFile, text)) return error = "cannot read " + sceneFile, false;
    json scene = json::parse(text, nullptr, false);
    if (scene.is_discarded() || !scene.contains("objects"))
        return error = sceneFile + ": not a scene file", false;
    // The map: the first object with a TileMap that names one.
    std::string map;
    double mx = 0, my = 0;
    for (auto& o : scene["objects"])
        for (auto& c : o.value("components", json::array()))
            if (c.value("class", "") == "TileMap" && c.contains("map") && map.empty()) {
                map = c["map"];
                auto p = o.value("pos", json::array({0, 0}));
                mx = p[0].get<double>();
                my = p[1].get<double>();
            }
    if (map.empty()) return error = sceneFile + ": no TileMap with a map", false;
    Layout layout;
    fs::path txt = fs::path(mapDir) / (fs::path(map).stem().string() + ".txt");
    // The layout text is preferred to the built map, so edits show before a rebuild. A layout that
    // is present but broken is an error, with no fallback to the JSON.
    if (readTextFile(txt.string(), text)) {
        if (!parseLayout(text, layout, error)) return error = txt.string() + ": " + error, false;
    } else if (!readTextFile((fs::path(mapDir) / map).string(), text) ||
               !layoutFromTiled(text, layout, error)) {
        return error = "cannot read the map " + map + " in " + mapDir + " " + error, false;
    }
    std::vector<Placed> placed;
    collect(scene["objects"], 0, 0, fs::path(mapDir) / ".." / "prefabs", placed);
    const int h = static_cast<int>(layout.rows.size());
    const int w = static_cast<int>(layout.rows.front().size());
    std::vector<std::string> grid = layout.rows;
    for (auto& p : placed) {
        // floor rather than a plain cast, which would round -0.5 to 0 and draw an object left of
        // the map in column 0.
        int col = static_cast<int>(std::floor(p.x - mx));
        // Feet on a floor stand in the cell above it.
        int row = h - 1 - static_cast<int>(std::floor(p.y - my + 0.01));
        // Objects outside the map are dropped, and where several share a cell the last one
        // collected shows.
        if (col >= 0 && col < w && row >= 0 && row < h) grid[row][col] = p.c;
    }
    std::ostringstream o;
    o << sceneFile << ": map " << map << " at (" << mx << ", " << my << ")\n";
    std::string ruler(w, ' ');
    for (int col = 0; col < w; ++col) {
        int x = static_cast<int>(std::floor(mx + col));
        // Labels start at the columns whose world x is a multiple of ten: with mx = -4, "0" stands
        // over column 4 and "10" over column 14.
        if (x % 10 == 0) {
            std::string label = std::to_string(x);
            for (size_t k = 0; k < label.size() && col + k < ruler.size(); ++k)
                ruler[col + k] = label[k];
        }
    }
    o << "      " << ruler << "\n";
    for (int row = 0; row < h; ++row) {
        double y = my + h - 1 - row;
        char buf[16];
        // The label is the world y of the row's top edge: with h = 12 and my = 0 the first row
        // reads 12.00 and the last 1.00.
        std::snprintf(buf, sizeof buf, "%5.2f ", y + 1);
        o << buf << grid[row] << "\n";
    }
    o << "o coin  C chest  ^ spikes/trap  * saw  ~ blade  v fall  g goblin  s skeleton  m slime"
         "  e enemy  F goal  | gate  H heroes  E entrance  T sign  L lift  x falling  + spring\n"
         "  J springboard  _ fading stone\n";
    out = o.str();
    return true;
}

}  // namespace fh::levelmap
