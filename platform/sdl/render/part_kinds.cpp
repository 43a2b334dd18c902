/*
 * Finds which drawable classes a component belongs to by trying each cast once per type and
 * remembering the resulting bits.
 */
#include "platform/sdl/render/part_kinds.h"

#include "platform/render/drawables.h"
#include "platform/tilemap/tile_map.h"
#include "platform/ui/widgets.h"
#include "platform/video/video_player.h"

namespace fh {

namespace {
template <class T>
uint8_t bit(const Component& c, Part part) {
    return dynamic_cast<const T*>(&c) ? part : 0;
}
}  // namespace

uint8_t PartKinds::of(const Component& c) {
    // typeid looks through the reference to the object's real class, so a derived class gets its
    // own entry.
    const std::type_info* type = &typeid(c);
    auto it = kinds_.find(type);
    if (it != kinds_.end()) return it->second;
    uint8_t k = bit<SpriteRenderer>(c, kSpritePart) | bit<TileMap>(c, kTilesPart) |
                bit<ParallaxLayer>(c, kParallaxPart) | bit<Image>(c, kImagePart) |
                bit<Label>(c, kLabelPart) | bit<Slider>(c, kSliderPart) |
                bit<VideoPlayer>(c, kVideoPart);
    return kinds_[type] = k;
}

}  // namespace fh
