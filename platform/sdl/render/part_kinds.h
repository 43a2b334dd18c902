#pragma once
// What the renderer draws of a component, by its C++ type. A busy level
// has thousands of components to sort out every frame, and a dynamic_cast
// that misses compares type names: a few hundred instructions, as much as
// queueing the sprite. So each type is worked out with dynamic_cast once,
// then looked up (the answer depends on the type alone).
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

namespace fh {

class Component;

enum Part : uint8_t {
    kSpritePart = 1,
    kTilesPart = 2,
    kParallaxPart = 4,
    kImagePart = 8,
    kLabelPart = 16,
    kSliderPart = 32,
    kVideoPart = 64,
    kControlParts = kImagePart | kLabelPart | kSliderPart | kVideoPart,
};

class PartKinds {
public:
    // The Part bits of the component's type: those of the classes it is.
    uint8_t of(const Component& c);

private:
    // By type_info address: cheap to hash. A type with two type_infos (from
    // two shared libraries) just has two entries.
    std::unordered_map<const std::type_info*, uint8_t> kinds_;
};

}  // namespace fh
