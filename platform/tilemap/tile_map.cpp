/*
 * Binds the tile map component's fields to their scene names and adds a check that returns a
 * message for a bad map path or tile size.
 */
#include "platform/tilemap/tile_map.h"

#include "platform/core/load_limits.h"

namespace fh {

namespace {

// The path is tested first, so when both are wrong only the path is reported.
std::string tileMapProblem(const TileMap& t) {
    // An empty name draws nothing (a goal's switchable tile map).
    if (std::string p = t.map.empty() ? "" : limits::contentPathProblem(t.map); !p.empty())
        return "TileMap.map \"" + t.map + "\" " + p;
    return limits::sizeProblem("TileMap.tileSize", t.tileSize);
}

}  // namespace

void TileMap::bind(ClassBinder<TileMap>& b) {
    b.field("map", &TileMap::map);
    b.field("sortingOrder", &TileMap::sortingOrder);
    b.field("solid", &TileMap::solid);
    b.field("tileSize", &TileMap::tileSize);
    b.check(&tileMapProblem);
}

void registerTileMap(Registry& r) {
    r.add<TileMap>("TileMap");
}

}  // namespace fh
