#pragma once
// A tile map as the Tiled editor exports it (JSON, orthogonal, CSV or plain
// array data, one or more embedded or external tilesets). Only what the
// game uses is kept. Tile (0,0) is the top-left cell, as in Tiled.
#include <cstdint>
#include <string>
#include <vector>

namespace fh {

struct TiledTileset {
    int32_t firstGid = 1;
    std::string name;  // also the atlas prefix of its tiles: "<name>/<index>"
    int32_t tileCount = 0;
    int32_t columns = 0;
};

struct TiledLayer {
    std::string name;  // "solid" collides; every visible layer is drawn
    bool visible = true;
    float parallax = 1;          // Tiled's parallaxx
    std::vector<uint32_t> gids;  // width*height, row-major from the top; 0 = empty
};

struct TiledMap {
    int32_t width = 0, height = 0;          // in tiles
    int32_t tileWidth = 0, tileHeight = 0;  // in pixels
    std::vector<TiledTileset> tilesets;
    std::vector<TiledLayer> layers;

    // The tileset holding a global tile id (flip bits cleared), or null.
    const TiledTileset* tilesetOf(uint32_t gid) const;
    static constexpr uint32_t kFlipMask = 0xE0000000u;
};

// Reads a Tiled JSON map. False with a message naming the file (and what
// is wrong) for a missing file, broken JSON or an unsupported map.
bool loadTiledMap(const std::string& path, TiledMap& out, std::string& error);
// The same for the text of a map file; `path` names it in messages.
bool parseTiledMap(const std::string& text, const std::string& path, TiledMap& out,
                   std::string& error);

}  // namespace fh
