// The Tiled map loader, from any text: a map that loads is then used as
// the physics and the drawing use it (each tile's tileset, the solid
// cells merged into boxes). A broken map must be refused with a message.
#include <string>

#include "platform/physics/box2d/tile_cells.h"
#include "platform/tilemap/tiled_map.h"
#include "tests/fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace fh;
    TiledMap map;
    std::string error;
    if (!parseTiledMap(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json", map,
                       error))
        return 0;
    for (const TiledLayer& layer : map.layers) {
        for (uint32_t gid : layer.gids) map.tilesetOf(gid);
        mergeSolidCells(layer.gids, map.width, map.height);
    }
    return 0;
}
