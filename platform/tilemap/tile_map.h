#pragma once
// The tile map component: a scene's map made in the Tiled editor. Both the
// physics (solid cells become colliders) and the renderer (every visible
// layer is drawn) read it, so it sits below both.
#include <string>

#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace fh {

// A map made in the Tiled editor (JSON export) under content/maps. Its solid
// tiles become static colliders; switching the component off stops drawing.
class TileMap : public Component {
public:
    static void bind(ClassBinder<TileMap>& b);
    std::string map;  // file name under content/maps, e.g. "level1.json"
    int32_t sortingOrder = -10;
    bool solid = true;   // tiles of the "solid" layer collide
    float tileSize = 1;  // world units per tile
};

void registerTileMap(Registry& r);

}  // namespace fh
