#pragma once
// Pictures made once at exactly the size they are drawn on screen, for the
// software backend: an atlas region scaled (bilinear, as SDL scales),
// turned by quarter turns or mirrored, and tinted; or a rounded box of one
// colour. Drawn 1:1 they cost SDL one plain pass over their pixels.
//
// The pictures not drawn for a while go once they hold more than the
// budget; looking up one that exists allocates nothing.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <unordered_map>

namespace fh {

struct AtlasRegion;

// How a region lies on screen: which of its axes runs along the screen's
// x (its width unless `turned`), and which way each of the two runs.
struct Orientation {
    bool turned = false;  // the region's height runs along the screen's x
    bool flipX = false;   // the axis along the screen's x runs right to left
    bool flipY = false;   // the axis along the screen's y runs bottom to top
    uint8_t bits() const { return static_cast<uint8_t>(turned | flipX << 1 | flipY << 2); }
};

class ScaledPictures {
public:
    explicit ScaledPictures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~ScaledPictures();
    ScaledPictures(const ScaledPictures&) = delete;
    ScaledPictures& operator=(const ScaledPictures&) = delete;

    // How a picture reaches the screen: copied, or filled by the triangle
    // filler. SDL's blitter keeps one mapping per picture and makes it anew,
    // allocating, when the picture was last drawn the other way; so a
    // sprite that spins, copied upright now and then and filled tilted in
    // between, is drawn from two pictures.
    enum class Drawn { Copied, Filled };
    // The region at w x h screen pixels, or null when it cannot be made.
    SDL_Texture* picture(const AtlasRegion& r, int w, int h, Orientation o, SDL_Color tint,
                         Drawn drawn = Drawn::Copied);
    // Draws a w x h box of one colour, corners rounded by `radius` pixels,
    // at x, y. A box that held its size for kHeldFrames is copied from
    // its own picture; one whose size changes in every frame (a shrinking
    // bar) is copied row by row from a block of its colour instead, with the
    // same pixels, so it makes no picture per frame; so is a box larger than
    // the screen, only its rows and columns on screen. Returns the copies made.
    int rounded(int x, int y, int w, int h, float radius, SDL_Color color);
    static constexpr int kHeldFrames = 30;  // half a second at 60 frames a second

    // Call once per frame: drops the pictures longest unused, but none drawn
    // in this frame, until they hold at most budgetBytes.
    void endFrame(size_t budgetBytes);
    void clear();
    size_t bytes() const { return bytes_; }
    size_t count() const { return entries_.size(); }
    // Pictures made and let go since this was made (benchmarks tell a
    // picture first made from one made again).
    uint64_t made() const { return made_; }
    uint64_t dropped() const { return dropped_; }

private:
    struct Key {
        const void* source;  // the region; null for rounded boxes
        int32_t w, h;
        uint32_t shape;  // orientation bits and kFilledBit, or the radius in quarter pixels
        uint32_t rgba;
        bool operator==(const Key&) const = default;
    };
    static constexpr uint32_t kFilledBit = 8;  // above the orientation's bits
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        SDL_Texture* texture = nullptr;
        size_t bytes = 0;
        uint64_t used = 0;  // frame of the last draw
    };
    SDL_Renderer* renderer_;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    uint64_t frame_ = 1;
    size_t bytes_ = 0;
    uint64_t made_ = 0, dropped_ = 0;
    // The rounded boxes asked for in this and the last frame and not made,
    // with the frames each has held its size: one that held it for
    // kHeldFrames is made then (a bar that shrinks every few frames is not).
    static constexpr size_t kAskedBoxes = 16;
    struct Asked {
        Key key{};
        int frames = 0;
    };
    std::array<Asked, kAskedBoxes> asked_{}, askedBefore_{};
    size_t nAsked_ = 0, nAskedBefore_ = 0;
    SDL_Texture* block(SDL_Color color);
    int roundedRows(int x, int y, int w, int h, uint32_t quarters, SDL_Color color, int screenW,
                    int screenH);
    Entry* find(const Key& k);  // marks it used
    SDL_Texture* keep(const Key& k, SDL_Surface* pixels);
};

}  // namespace fh
