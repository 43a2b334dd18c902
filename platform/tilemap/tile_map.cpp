#include "platform/tilemap/tile_map.h"

namespace fh {

void TileMap::bind(ClassBinder<TileMap>& b) {
    b.field("map", &TileMap::map);
    b.field("sortingOrder", &TileMap::sortingOrder);
    b.field("solid", &TileMap::solid);
    b.field("tileSize", &TileMap::tileSize);
}

void registerTileMap(Registry& r) {
    r.add<TileMap>("TileMap");
}

}  // namespace fh
