/*
 * Keeps tile maps ready to draw, each with a table from tile id to atlas region, so drawing a tile
 * needs an index and no name lookup. get() tries the prepared maps, then the remembered failures,
 * and only then reads the file; provide() stores a map directly. Both build the table through
 * prepare().
 */
#include "platform/sdl/render/map_cache.h"

#include <algorithm>
#include <filesystem>

namespace fh {

// The pointer stays good while other maps are added, since std::map nodes do not move; provide()
// under the same name overwrites what it points to.
const PreparedMap* MapCache::get(const std::string& name) {
    if (auto it = maps_.find(name); it != maps_.end()) return &it->second;
    if (failed_.count(name)) return nullptr;
    TiledMap map;
    std::string error;
    std::string path = (std::filesystem::path(mapDir_) / name).string();
    if (!loadTiledMap(path, map, error)) {
        report_("map " + name, "TileMap not drawn: " + error);
        failed_[name] = true;
        return nullptr;
    }
    return &(maps_[name] = prepare(std::move(map), name));
}

void MapCache::provide(const std::string& name, TiledMap map) {
    failed_.erase(name);
    maps_[name] = prepare(std::move(map), name);
}

PreparedMap MapCache::prepare(TiledMap map, const std::string& name) {
    PreparedMap p;
    uint32_t top = 0;
    for (auto& layer : map.layers)
        for (uint32_t g : layer.gids) top = std::max(top, g & ~TiledMap::kFlipMask);
    p.regionOf.assign(top + 1, nullptr);
    for (uint32_t gid = 1; gid <= top; ++gid) {
        const TiledTileset* ts = map.tilesetOf(gid);
        if (!ts) continue;
        // Regions count from 0 within their tileset: with firstGid 101, gid 103 of "ground" is
        // "ground/2".
        std::string region = ts->name + "/" + std::to_string(gid - ts->firstGid);
        p.regionOf[gid] = atlases_.find(region);
    }
    // Report only the tiles the map uses.
    for (auto& layer : map.layers)
        for (uint32_t g : layer.gids) {
            uint32_t gid = g & ~TiledMap::kFlipMask;
            if (gid == 0 || p.regionOf[gid]) continue;
            const TiledTileset* ts = map.tilesetOf(gid);
            std::string region = ts ? ts->name + "/" + std::to_string(gid - ts->firstGid)
                                    : "tile " + std::to_string(gid);
            report_("region " + region,
                    "missing atlas region \"" + region + "\" (map " + name + ")");
        }
    // Moved last, because the loops above and the tileset pointers read from map.
    p.map = std::move(map);
    return p;
}

}  // namespace fh
