/*
 * Turns a map name into a PreparedMap, reading the file on the first request and answering from
 * memory afterwards, failures included. Loaded and provided maps both pass through prepare(),
 * which pairs the tile ids in use with atlas regions. That sorted list is what region() searches.
 */
#include "platform/sdl/render/map_cache.h"

#include <algorithm>
#include <filesystem>

namespace fh {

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
    // Entries of a std::map never move, so returned pointers outlast later insertions.
    return &(maps_[name] = prepare(std::move(map), name));
}

void MapCache::provide(const std::string& name, TiledMap map) {
    failed_.erase(name);
    maps_[name] = prepare(std::move(map), name);
}

PreparedMap MapCache::prepare(TiledMap map, const std::string& name) {
    PreparedMap p;
    std::vector<uint32_t> used;
    for (auto& layer : map.layers)
        for (uint32_t g : layer.gids)
            if (uint32_t gid = g & ~TiledMap::kFlipMask; gid != 0) used.push_back(gid);
    // Sorted for the binary search in region(); unique() also needs equal ids side by side.
    std::sort(used.begin(), used.end());
    used.erase(std::unique(used.begin(), used.end()), used.end());
    p.regions.reserve(used.size());
    for (uint32_t gid : used) {
        const TiledTileset* ts = map.tilesetOf(gid);
        // With firstGid 101, gid 105 of tileset "a" becomes "a/4".
        std::string region = ts ? ts->name + "/" + std::to_string(gid - ts->firstGid)
                                : "tile " + std::to_string(gid);
        const AtlasRegion* r = ts ? atlases_.find(region) : nullptr;
        if (!r)
            report_("region " + region,
                    "missing atlas region \"" + region + "\" (map " + name + ")");
        p.regions.emplace_back(gid, r);
    }
    // Moved last, because tilesetOf() above still reads map.
    p.map = std::move(map);
    return p;
}

const AtlasRegion* PreparedMap::region(uint32_t gid) const {
    auto it = std::lower_bound(regions.begin(), regions.end(), gid,
                               [](const auto& entry, uint32_t g) { return entry.first < g; });
    return it != regions.end() && it->first == gid ? it->second : nullptr;
}

}  // namespace fh
