/*
 * Reads the atlas indexes of a folder into one map from region name to region. load orders the
 * index files and passes each to loadOne, which adds a page and then its regions; find looks them
 * up afterwards. The picture becomes a texture at once, or is left to AtlasPage::pixels to read on
 * first call. Regions point to pages held by unique_ptr, so these pointers survive the growth of
 * pages_. The set destroys its textures itself and must therefore go before the renderer.
 */
#include "platform/sdl/render/atlas_set.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

namespace fh {

namespace fs = std::filesystem;

namespace {
constexpr const char* kPlaceholderAtlas = "placeholder";

// The size a PNG file states in its header, without reading its pixels.
bool pngSize(const std::string& path, int& w, int& h) {
    // Enough for the signature (8 bytes), the first chunk's length and name (4 each), and the
    // width and height at 16 and 20.
    unsigned char head[24];
    std::ifstream in(path, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(kSignature, kSignature + 8, head) || !std::equal(head + 12, head + 16, "IHDR"))
        return false;
    // PNG numbers are big-endian: the bytes 0, 0, 4, 0 give 1024. A number with its top bit set
    // turns negative as an int and fails the test at the end.
    auto be = [&](int at) {
        return static_cast<int>(uint32_t{head[at]} << 24 | uint32_t{head[at + 1]} << 16 |
                                uint32_t{head[at + 2]} << 8 | head[at + 3]);
    };
    w = be(16);
    h = be(20);
    return w > 0 && h > 0;
}
}  // namespace

SDL_Surface* AtlasPage::pixels() {
    // A page kept as a texture has no image path and gives null here. Setting tried before the
    // reading means a broken file is opened only once.
    if (tried || image.empty()) return read;
    tried = true;
    SDL_Surface* s = IMG_Load(image.c_str());
    if (s && s->format->format == SDL_PIXELFORMAT_ARGB8888) {
        read = s;
    } else if (s && s->format->format == SDL_PIXELFORMAT_ABGR8888 && SDL_LockSurface(s) == 0) {
        // What a PNG with alpha reads as. Red and blue change places in the
        // picture itself: a converted copy would double the largest
        // allocation of the reading for a moment.
        for (int y = 0; y < s->h; ++y) {
            // Rows are stepped by pitch, since they may be padded. On a little-endian machine the
            // bytes lie R, G, B, A and become B, G, R, A: 10, 20, 30, 255 turns into 30, 20, 10,
            // 255.
            auto* row = static_cast<Uint8*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
            for (int x = 0; x < s->w; ++x) std::swap(row[4 * x], row[4 * x + 2]);
        }
        SDL_UnlockSurface(s);
        decoded = s;
        // This surface borrows the pixels of s, so decoded has to live as long as read does.
        read = SDL_CreateRGBSurfaceWithFormatFrom(s->pixels, s->w, s->h, 32, s->pitch,
                                                  SDL_PIXELFORMAT_ARGB8888);
    } else if (s) {
        // Any other format, or a surface that could not be locked, is converted into a copy with
        // its own pixels, so s can go at once.
        read = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
    }
    if (!read && report)
        (*report)(image, image + ": cannot read the atlas picture: " + std::string(SDL_GetError()));
    return read;
}

AtlasSet::~AtlasSet() {
    for (auto& p : pages_) {
        if (p->texture) SDL_DestroyTexture(p->texture);
        if (p->read) SDL_FreeSurface(p->read);
        // Freeing read leaves borrowed pixels alone; they are released here, once, with their
        // owner.
        if (p->decoded) SDL_FreeSurface(p->decoded);
    }
}

void AtlasSet::load(SDL_Renderer* renderer, const std::string& dir, ReportOnce& report, Keep keep) {
    std::error_code ec;
    std::vector<fs::path> indexes;
    for (auto& e : fs::directory_iterator(dir, ec))
        if (e.path().extension() == ".json") indexes.push_back(e.path());
    if (ec) {
        report(dir, "no atlases: cannot list " + dir + ": " + ec.message());
        return;
    }
    // The placeholder art goes last: drawn art of the same name replaces it.
    auto placeholder = [](const fs::path& p) { return p.stem() == kPlaceholderAtlas; };
    // Folder order is unspecified, and the first atlas to bring a name keeps it, so sorting makes
    // the winner predictable: a.json, z.json, then placeholder.json.
    std::sort(indexes.begin(), indexes.end(), [&](const fs::path& a, const fs::path& b) {
        if (placeholder(a) != placeholder(b)) return placeholder(b);
        return a < b;
    });
    for (auto& p : indexes) {
        std::string error;
        if (!loadOne(renderer, p.string(), keep, report, error)) report(p.string(), error);
    }
}

bool AtlasSet::loadOne(SDL_Renderer* renderer, const std::string& jsonPath, Keep keep,
                       ReportOnce& report, std::string& error) {
    std::ifstream in(jsonPath);
    // With exceptions off, a missing or malformed file gives a discarded value, which the next
    // test catches.
    auto j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("image") || !j.contains("regions")) {
        error = jsonPath + ": not an atlas index";
        return false;
    }
    std::string image = (fs::path(jsonPath).parent_path() / j["image"].get<std::string>()).string();
    auto page = std::make_unique<AtlasPage>();
    SDL_Texture* t = nullptr;
    int w = 0, h = 0;
    if (keep == Keep::Pixels) {
        // Read when first drawn from; its header tells its size now.
        if (!pngSize(image, w, h)) {
            error = image + ": cannot read the atlas picture: not a PNG file";
            return false;
        }
        page->image = image;
        // The page keeps this pointer for a later reading, so the reporter must outlive the calls
        // to pixels().
        page->report = &report;
    } else {
        SDL_Surface* s = IMG_Load(image.c_str());
        if (!s) {
            error = image + ": cannot read the atlas picture: " + IMG_GetError();
            return false;
        }
        w = s->w;
        h = s->h;
        t = SDL_CreateTextureFromSurface(renderer, s);
        // The texture has its own copy of the pixels, so the surface is freed whether or not the
        // texture was made.
        SDL_FreeSurface(s);
        if (!t) {
            error = image + ": cannot make a texture: " + SDL_GetError();
            return false;
        }
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        page->texture = t;
    }
    float tw = static_cast<float>(w), th = static_cast<float>(h);
    // The page is stored before its regions are read, so those already added still have a living
    // page if a later one is broken.
    AtlasPage* owner = pages_.emplace_back(std::move(page)).get();
    try {
        for (auto& [name, r] : j["regions"].items()) {
            AtlasRegion reg;
            reg.page = owner;
            reg.texture = t;
            int x = r.at("x").get<int>(), y = r.at("y").get<int>();
            reg.x = x;
            reg.y = y;
            reg.w = r.at("w").get<int>();
            reg.h = r.at("h").get<int>();
            // Dividing by the float size gives fractions: x 64 and w 32 in a picture 256 wide give
            // u0 0.25 and u1 0.375.
            reg.u0 = x / tw;
            reg.v0 = y / th;
            reg.u1 = (x + reg.w) / tw;
            reg.v1 = (y + reg.h) / th;
            reg.pivotX = r.at("pivot").at(0).get<float>();
            reg.pivotY = r.at("pivot").at(1).get<float>();
            reg.pixelsPerUnit = r.at("pixelsPerUnit").get<float>();
            // Drawing reads the region's pixels: one outside the picture is
            // left out rather than read past the picture's end.
            if (x < 0 || y < 0 || reg.w <= 0 || reg.h <= 0 || x + reg.w > tw || y + reg.h > th) {
                report("outside " + name, jsonPath + ": region \"" + name +
                                              "\" lies outside the atlas picture; left out");
                continue;
            }
            // emplace leaves an existing entry as it is, so the earlier atlas keeps the name.
            if (!regions_.emplace(name, reg).second &&
                fs::path(jsonPath).stem() != kPlaceholderAtlas)
                report("duplicate " + name,
                       "atlas region \"" + name + "\" is in two atlases; " + jsonPath + " loses");
        }
    } catch (const nlohmann::json::exception& e) {
        error = jsonPath + ": broken region: " + e.what();
        return false;
    }
    return true;
}

// Null for an unknown name. The transparent hash lets a string_view be looked up without building
// a string, and the pointer stays good when further regions are added, since the map does not move
// its elements.
const AtlasRegion* AtlasSet::find(std::string_view name) const {
    auto it = regions_.find(name);
    return it == regions_.end() ? nullptr : &it->second;
}

}  // namespace fh
