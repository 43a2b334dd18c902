#pragma once
// The atlases built by fh-atlas (NAME.png and its NAME.json index) and their
// regions by name. For a GPU the pictures become textures of the renderer;
// for the software backend they stay pixels in memory, which it scales from
// once per size (a texture would keep a second copy of every pixel), and
// each is read from its file only when a scene first looks up one of its
// regions: a scene uses a few of the atlases, and reading the pictures is
// most of the start-up and most of the memory.
#include <SDL.h>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/sdl/render/report_once.h"

namespace fh {

// One atlas picture.
struct AtlasPage {
    SDL_Texture* texture = nullptr;  // when kept as a texture
    // When kept as pixels: ARGB8888, read from `image` at the first call;
    // null (reported once) if the file cannot be read.
    SDL_Surface* pixels();

    std::string image;  // the picture's file, when kept as pixels
    ReportOnce* report = nullptr;
    SDL_Surface* read = nullptr;
    SDL_Surface* decoded = nullptr;  // owns `read`'s pixels when `read` only labels them
    bool tried = false;
};

struct AtlasRegion {
    AtlasPage* page = nullptr;
    SDL_Texture* texture = nullptr;        // the page's texture, if it has one
    int x = 0, y = 0, w = 0, h = 0;        // pixels in the page
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // texture coordinates, v down
    float pivotX = 0.5f, pivotY = 0.5f;    // 0,0 bottom-left .. 1,1 top-right
    float pixelsPerUnit = 100;
};

class AtlasSet {
public:
    enum class Keep { Textures, Pixels };
    AtlasSet() = default;
    ~AtlasSet();
    AtlasSet(const AtlasSet&) = delete;
    AtlasSet& operator=(const AtlasSet&) = delete;

    // Loads every atlas of the folder. A broken one is reported and skipped;
    // a region name found in two atlases keeps the first (by file name),
    // except that the "placeholder" atlas comes last and quietly gives way.
    void load(SDL_Renderer* renderer, const std::string& dir, ReportOnce& report,
              Keep keep = Keep::Textures);
    const AtlasRegion* find(std::string_view name) const;
    size_t regionCount() const { return regions_.size(); }

private:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::vector<std::unique_ptr<AtlasPage>> pages_;
    std::unordered_map<std::string, AtlasRegion, NameHash, std::equal_to<>> regions_;
    bool loadOne(SDL_Renderer* renderer, const std::string& jsonPath, Keep keep, ReportOnce& report,
                 std::string& error);
};

}  // namespace fh
