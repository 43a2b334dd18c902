#include "platform/sdl/render/text_cache.h"

#include <algorithm>
#include <cstring>

namespace fh {

TextCache::TextCache(SDL_Renderer* renderer, std::string fontPath, ReportOnce& report)
    : renderer_(renderer), fontPath_(std::move(fontPath)), report_(report) {
    ttf_ = TTF_Init() == 0;
    if (!ttf_) report_("ttf", std::string("text cannot be drawn: ") + TTF_GetError());
}

TextCache::~TextCache() {
    for (auto& [k, t] : texts_) destroy(t);
    for (auto& [px, f] : fonts_)
        if (f.font) TTF_CloseFont(f.font);
    if (ttf_) TTF_Quit();
}

TTF_Font* TextCache::font(int px, double now) {
    auto it = fonts_.find(px);
    if (it == fonts_.end()) {
        TTF_Font* f = ttf_ ? TTF_OpenFont(fontPath_.c_str(), px) : nullptr;
        if (!f && ttf_)
            report_("font " + fontPath_,
                    "cannot open the font " + fontPath_ + ": " + TTF_GetError());
        // A font that failed to open is stored as null, so it is not opened again until its entry
        // is evicted.
        it = fonts_.emplace(px, Font{f, now}).first;
    }
    it->second.lastUsed = now;
    return it->second.font;
}

void TextCache::destroy(Text& t) {
    if (t.texture) SDL_DestroyTexture(t.texture);
    if (t.fading) SDL_DestroyTexture(t.fading);
    t.texture = t.fading = nullptr;
}

SDL_Surface* TextCache::render(const Key& key, double now) {
    TTF_Font* f = font(key.px, now);
    if (!f) return nullptr;
    TTF_SetFontWrappedAlign(f, key.align);
    const SDL_Color c{static_cast<Uint8>(key.rgb >> 16), static_cast<Uint8>(key.rgb >> 8),
                      static_cast<Uint8>(key.rgb), 255};
    return TTF_RenderUTF8_Blended_Wrapped(f, key.text.c_str(), c, static_cast<Uint32>(key.wrap));
}

SDL_Texture* TextCache::texture(SDL_Surface* pixels) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, pixels);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

// SDL maps a picture to the screen, allocating, at its first draw there,
// and the twin's first draw, or a text's first at full after fading in,
// may come long after the text was made. Drawn once now as they will be
// (the twin below full), they are mapped while the text is made anyway.
// Texts are looked up while the frame's list is made, before the frame is
// drawn over the whole screen, so nothing of this is seen.
void TextCache::mapToScreen(SDL_Texture* t, int w, int h, uint8_t alpha) {
    SDL_SetTextureAlphaMod(t, alpha);
    SDL_Rect to{0, 0, w, h};
    SDL_RenderCopy(renderer_, t, nullptr, &to);
}

const TextCache::Text* TextCache::get(std::string_view text, const Style& st, double now) {
    if (text.empty() || st.px <= 0) return nullptr;
    const SDL_Color& c = st.color;
    uint32_t rgb = (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
    if (auto it = texts_.find(KeyView{text, st.px, rgb, st.align, st.wrapWidth});
        it != texts_.end()) {
        it->second.lastUsed = now;
        return it->second.texture ? &it->second : nullptr;
    }
    Key key{std::string(text), st.px, rgb, st.align, st.wrapWidth};
    Text t;
    t.lastUsed = now;
    t.id = ++made_;
    if (SDL_Surface* s = render(key, now)) {
        t.texture = texture(s);
        if (twins_ && t.texture) {
            t.fading = texture(s);
            if (t.fading) {
                mapToScreen(t.texture, s->w, s->h, 255);
                mapToScreen(t.fading, s->w, s->h, 1);
            }
        }
        t.w = s->w;
        t.h = s->h;
        SDL_FreeSurface(s);
    }
    bytes_ += bytesOf(t);
    // A failure is kept too, so it is not retried every frame.
    auto& stored = texts_.emplace(std::move(key), t).first->second;
    return stored.texture ? &stored : nullptr;
}

// What clocks and tallies put between digits, drawn alike (none is kerned
// against a digit in the font).
constexpr char kAlongDigits[] = ":.-+%";

bool TextCache::digits(std::string_view text, const Style& st, double now, Run& out) {
    if (text.empty() || text.size() > kMaxRun) return false;
    for (char c : text)
        if ((c < '0' || c > '9') && !std::strchr(kAlongDigits, c)) return false;
    out = Run{};
    // Each character alone, unwrapped. A wrapped text centred or to the
    // right is as wide as its wrap width, its line placed within it so; one
    // to the left is as wide as its line.
    Style alone = st;
    alone.wrapWidth = 0;
    // All ten digits are made with the first, so a count that reaches a
    // digit it has not shown yet makes nothing in the middle of play; the
    // run's own digits are then taken from them, not looked up again.
    const Text* digit[10];
    for (char d = '0'; d <= '9'; ++d) digit[d - '0'] = get(std::string_view(&d, 1), alone, now);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const Text* t = c >= '0' && c <= '9' ? digit[c - '0'] : get(text.substr(i, 1), alone, now);
        if (!t) return false;
        out.parts[i] = t;
        out.at[i] = out.w;
        out.w += t->w;
        out.h = std::max(out.h, t->h);
    }
    out.count = text.size();
    if (st.wrapWidth <= 0) return true;
    if (out.w > st.wrapWidth) return false;
    if (st.align == 0) return true;
    const int shift = st.align == 2 ? st.wrapWidth - out.w : st.wrapWidth / 2 - out.w / 2;
    for (size_t i = 0; i < out.count; ++i) out.at[i] += shift;
    out.w = st.wrapWidth;
    return true;
}

size_t TextCache::bytesOf(const Text& t) {
    const size_t one = static_cast<size_t>(t.w) * static_cast<size_t>(t.h) * 4;
    return (t.texture ? one : 0) + (t.fading ? one : 0);
}

void TextCache::evict(double now, double maxIdle, size_t budgetBytes) {
    auto drop = [this](auto it) {
        ++dropped_;
        bytes_ -= bytesOf(it->second);
        destroy(it->second);
        return texts_.erase(it);
    };
    for (auto it = texts_.begin(); it != texts_.end();)
        it = now - it->second.lastUsed > 10 * maxIdle ? drop(it) : std::next(it);
    while (bytes_ > budgetBytes) {
        auto oldest = texts_.end();
        for (auto it = texts_.begin(); it != texts_.end(); ++it)
            if (now - it->second.lastUsed > maxIdle &&
                (oldest == texts_.end() || it->second.lastUsed < oldest->second.lastUsed))
                oldest = it;
        if (oldest == texts_.end()) break;
        drop(oldest);
    }
    for (auto it = fonts_.begin(); it != fonts_.end();) {
        const int px = it->first;
        const bool inUse = std::any_of(texts_.begin(), texts_.end(),
                                       [px](const auto& kt) { return kt.first.px == px; });
        if (!inUse && now - it->second.lastUsed > maxIdle) {
            if (it->second.font) TTF_CloseFont(it->second.font);
            it = fonts_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace fh
