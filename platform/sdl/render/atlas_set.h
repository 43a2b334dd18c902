#pragma once
// The atlases built by fh-atlas (NAME.png and its NAME.json index), as
// textures of one SDL renderer, and their regions by name.
#include <SDL.h>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/sdl/render/report_once.h"

namespace fh {

struct AtlasRegion {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;                      // pixels
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // texture coordinates, v down
    float pivotX = 0.5f, pivotY = 0.5f;    // 0,0 bottom-left .. 1,1 top-right
    float pixelsPerUnit = 100;
};

class AtlasSet {
public:
    // Loads every atlas of the folder. A broken one is reported and skipped;
    // a region name found in two atlases keeps the first (by file name),
    // except that the "placeholder" atlas comes last and quietly gives way.
    void load(SDL_Renderer* renderer, const std::string& dir, ReportOnce& report);
    const AtlasRegion* find(std::string_view name) const;
    size_t regionCount() const { return regions_.size(); }

private:
    struct TextureFree {
        void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    };
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::vector<std::unique_ptr<SDL_Texture, TextureFree>> textures_;
    std::unordered_map<std::string, AtlasRegion, NameHash, std::equal_to<>> regions_;
    bool loadOne(SDL_Renderer* renderer, const std::string& jsonPath, ReportOnce& report,
                 std::string& error);
};

}  // namespace fh
