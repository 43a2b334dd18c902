#pragma once
// Label text as textures, made once per text and style (pixel size, colour,
// alignment, wrap width) and
// dropped when unused for a while, so a score that changes every frame does
// not pile up textures. Fonts are opened per pixel size, and dropped alike.
// Looking up a text that is already made allocates nothing.
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/sdl/render/report_once.h"

namespace fh {

class TextCache {
public:
    TextCache(SDL_Renderer* renderer, std::string fontPath, ReportOnce& report);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    struct Text {
        SDL_Texture* texture = nullptr;
        // The same picture, for drawing below full alpha where fade twins are
        // kept (see keepFadeTwins); null elsewhere.
        SDL_Texture* fading = nullptr;
        int w = 0, h = 0;
        double lastUsed = 0;
        uint64_t id = 0;  // never reused, unlike the texture's address
    };
    struct Style {
        int px = 0;                           // line height asked of the font
        SDL_Color color{255, 255, 255, 255};  // its alpha is left to the drawing
        int align = 1;                        // lines within the block: 0 left, 1 centre, 2 right
        int wrapWidth = 0;                    // pixels; 0 breaks only at newlines
    };
    // SDL's software blitter maps a picture to the screen anew, and
    // allocates, whenever its alpha modulation goes from full to less or
    // back. With twins kept, every text is made with a twin that is only
    // ever drawn below full, and a fade in or out allocates nothing.
    void keepFadeTwins(bool keep) { twins_ = keep; }
    // The text drawn in that style, or null (empty text, no font). `now` is
    // any clock in seconds; it only dates the use.
    const Text* get(std::string_view text, const Style& style, double now);
    // A text of digits (a count, a health, a clock "1:23.4", which may
    // change in every frame) as one cached picture per character side by
    // side: the same pixels as its whole picture, since the font never
    // kerns these characters against each other, but nothing is made when
    // it changes. Digits and ":.-+%" only (a space or a slash is drawn
    // apart differently); false for any other text, or one its wrap width
    // would break.
    static constexpr size_t kMaxRun = 12;
    struct Run {
        const Text* parts[kMaxRun] = {};
        int at[kMaxRun] = {};  // each part's left edge from the run's
        size_t count = 0;
        int w = 0, h = 0;
    };
    bool digits(std::string_view text, const Style& style, double now, Run& out);
    // Drops the texts unused since now - maxIdle, the longest unused first,
    // while the texts hold more than budgetBytes, and any unused for ten
    // times as long: a sign passed and come back to, or a panel shown now
    // and then, is not made again, while texts that change do not pile up.
    // A font goes once no text kept is of its size and it is unused as long.
    void evict(double now, double maxIdle, size_t budgetBytes = 0);
    size_t bytes() const { return bytes_; }
    size_t size() const { return texts_.size(); }
    // Texts made and let go so far (benchmarks tell a text first made from
    // one made again).
    uint64_t made() const { return made_; }
    uint64_t dropped() const { return dropped_; }

private:
    struct Font {
        TTF_Font* font = nullptr;
        double lastUsed = 0;
    };
    using KeyView = std::tuple<std::string_view, int, uint32_t, int, int>;
    struct Key {
        std::string text;
        int px;
        uint32_t rgb;
        int align, wrap;
    };
    static KeyView view(const Key& k) { return {k.text, k.px, k.rgb, k.align, k.wrap}; }
    static const KeyView& view(const KeyView& k) { return k; }
    struct KeyLess {
        using is_transparent = void;
        bool operator()(const auto& a, const auto& b) const { return view(a) < view(b); }
    };
    SDL_Renderer* renderer_;
    std::string fontPath_;
    ReportOnce& report_;
    bool ttf_ = false;
    bool twins_ = false;
    uint64_t made_ = 0, dropped_ = 0;
    size_t bytes_ = 0;  // pixels of the texts kept, twins included
    std::map<int, Font> fonts_;
    std::map<Key, Text, KeyLess> texts_;
    TTF_Font* font(int px, double now);
    SDL_Surface* render(const Key& key, double now);
    SDL_Texture* texture(SDL_Surface* pixels);
    void mapToScreen(SDL_Texture* t, int w, int h, uint8_t alpha);
    static void destroy(Text& t);
    static size_t bytesOf(const Text& t);
};

}  // namespace fh
