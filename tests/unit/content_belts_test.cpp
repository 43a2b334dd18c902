// Belts leave the hero to the floor's tiles (their colliders are triggers,
// so belts laid end to end have no seam to stop him): every belt of every
// scene must lie in a floor of solid tiles over its whole width, its top at
// the floor's top, or the hero would fall through it.
#include <cmath>
#include <filesystem>

#include "content_scene.h"
#include "game/level/conveyor.h"
#include "platform/physics/body.h"
#include "platform/tilemap/tile_map.h"
#include "platform/tilemap/tiled_map.h"

namespace fh::test {
namespace {

namespace fs = std::filesystem;

// The "solid" layer's cell at world (x, y) of the map placed at `at` (its
// bottom row on the object's y), or false off the map.
bool solidAt(const TiledMap& map, Vec3 at, float tileSize, float x, float y) {
    int col = static_cast<int>(std::floor((x - at.x) / tileSize));
    int fromBottom = static_cast<int>(std::floor((y - at.y) / tileSize));
    int row = map.height - 1 - fromBottom;
    if (col < 0 || col >= map.width || row < 0 || row >= map.height) return false;
    for (auto& layer : map.layers)
        if (layer.name == "solid") return layer.gids[row * map.width + col] != 0;
    return false;
}

class contentBelts : public ContentScene {};

TEST_F(contentBelts, EveryBeltLiesInAFloorOfSolidTiles) {
    int belts = 0;
    for (auto& entry : fs::directory_iterator(contentDir() / "scenes")) {
        std::string name = entry.path().stem().string();
        if (entry.path().extension() != ".json") continue;
        std::string text = readFile(entry.path());
        if (text.find("\"prefab\": \"belt\"") == std::string::npos &&
            text.find("\"Conveyor\"") == std::string::npos)
            continue;
        errors.clear();
        ASSERT_TRUE(load(name)) << name << ": " << error();
        std::vector<std::pair<TiledMap, const TileMap*>> maps;
        for (SceneObject* o : engine->scene()->objects()) {
            auto* tiles = o->get<TileMap>();
            if (!tiles || !tiles->solid) continue;
            TiledMap m;
            std::string err;
            ASSERT_TRUE(loadTiledMap((contentDir() / "maps" / tiles->map).string(), m, err)) << err;
            maps.emplace_back(std::move(m), tiles);
        }
        for (SceneObject* o : engine->scene()->objects()) {
            auto* belt = o->get<Conveyor>();
            auto* box = o->get<BoxCollider>();
            if (!belt || !box) continue;
            ++belts;
            Vec3 p = o->position();
            float top = p.y + box->offset.y + box->size.y / 2;
            float left = p.x + box->offset.x - box->size.x / 2;
            float right = left + box->size.x;
            bool held = false;
            for (auto& [m, tiles] : maps) {
                Vec3 at = tiles->object().position();
                float ts = tiles->tileSize;
                // The top meets a tile edge: the floor's top, not the middle of a tile.
                float rows = (top - at.y) / ts;
                if (std::fabs(rows - std::round(rows)) > 1e-3f) continue;
                bool all = true;
                for (float x = left + ts / 2; x < right; x += ts)
                    all = all && solidAt(m, at, ts, x, top - ts / 2) &&
                          !solidAt(m, at, ts, x, top + ts / 2);
                held = held || all;
            }
            EXPECT_TRUE(box->isTrigger()) << name << ": " << o->name() << " has a solid collider";
            EXPECT_TRUE(held) << name << ": " << o->name() << " at " << p.x << ", " << p.y
                              << " does not lie in a floor of solid tiles";
        }
    }
    EXPECT_GE(belts, 20);  // levels 17, 23 and 24
}

}  // namespace
}  // namespace fh::test
