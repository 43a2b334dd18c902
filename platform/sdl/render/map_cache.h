#pragma once
// Tile maps ready to draw: read once per file, each tile id resolved once
// to its atlas region ("<tileset name>/<index>"), missing ones reported.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdl/render/atlas_set.h"
#include "platform/sdl/render/report_once.h"
#include "platform/tilemap/tiled_map.h"

namespace fh {

struct PreparedMap {
    TiledMap map;
    // The region of a tile id (flip bits cleared); null: none.
    const AtlasRegion* region(uint32_t gid) const;
    // The tile ids the map uses, sorted, with their regions: sized by the
    // tiles in use, never by the largest id.
    std::vector<std::pair<uint32_t, const AtlasRegion*>> regions;
};

class MapCache {
public:
    MapCache(std::string mapDir, const AtlasSet& atlases, ReportOnce& report)
        : mapDir_(std::move(mapDir)), atlases_(atlases), report_(report) {}
    // The map of a TileMap's `map` field, or null when it cannot be read.
    const PreparedMap* get(const std::string& name);
    // A map already in memory, used instead of reading the file.
    void provide(const std::string& name, TiledMap map);

private:
    std::string mapDir_;
    const AtlasSet& atlases_;
    ReportOnce& report_;
    std::map<std::string, PreparedMap> maps_;
    std::map<std::string, bool> failed_;
    PreparedMap prepare(TiledMap map, const std::string& name);
};

}  // namespace fh
