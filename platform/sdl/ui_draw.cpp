/*
 * Draws images as filled rectangles and labels as freshly rendered text, and finds the button
 * under a click. Drawing and clicking both call layout first and share its scale and origin, so a
 * button is hit where its rectangle is drawn. Fonts are kept per pixel size until the drawer goes;
 * text textures last for one draw.
 */
#include "platform/sdl/ui_draw.h"

#include <cmath>
#include <cstdio>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/ui/widgets.h"

namespace fh {

namespace {
constexpr float kRefW = 1920, kRefH = 1080;
constexpr float kUnitPx = 100;  // an image of scale 1 is 100 reference pixels square

// Out-of-range colours are clamped first, so they cannot wrap around in the byte; 0.5 becomes 128.
Uint8 channel(float c) {
    return static_cast<Uint8>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255));
}
}  // namespace

UiDrawer::UiDrawer(SDL_Renderer* renderer, std::string fontPath)
    : renderer_(renderer), fontPath_(std::move(fontPath)) {
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) std::fprintf(stderr, "fourheroes: text cannot be drawn: %s\n", TTF_GetError());
}

UiDrawer::~UiDrawer() {
    // Fonts must be closed before TTF_Quit shuts the library down.
    for (auto& [px, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (ttfReady_) TTF_Quit();
}

TTF_Font* UiDrawer::font(int px) {
    auto it = fonts_.find(px);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = ttfReady_ ? TTF_OpenFont(fontPath_.c_str(), px) : nullptr;
    if (!f && ttfReady_ && fonts_.empty())
        std::fprintf(stderr, "fourheroes: cannot open the font %s: %s\n", fontPath_.c_str(),
                     TTF_GetError());
    // A failure is stored as null too, so that size is not tried again on every frame.
    fonts_[px] = f;
    return f;
}

void UiDrawer::layout() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // The smaller ratio keeps the whole canvas in view: 1920x1200 gives a scale of 1 and leaves 60
    // spare pixels above and below.
    scale_ = std::min(w / kRefW, h / kRefH);
    originX_ = w / 2.0f;
    originY_ = h / 2.0f;
}

SDL_FRect UiDrawer::rectOf(const SceneObject& o) const {
    Vec3 p = o.position();
    float sx = 1, sy = 1;
    for (const SceneObject* q = &o; q; q = q->parent()) {
        // The sign is dropped, so a mirrored object still has a positive width. Scale (2, 0.5)
        // gives 200x50 reference pixels.
        sx *= std::fabs(q->localScale().x);
        sy *= std::fabs(q->localScale().y);
    }
    float w = kUnitPx * sx * scale_, h = kUnitPx * sy * scale_;
    return {originX_ + p.x * scale_ - w / 2, originY_ - p.y * scale_ - h / 2, w, h};
}

void UiDrawer::draw(Scene& scene, int, int) {
    layout();
    for (SceneObject* o : scene.objects()) {
        if (!o->live()) continue;
        if (auto* img = o->get<Image>()) {
            SDL_FRect r = rectOf(*o);
            SDL_SetRenderDrawColor(renderer_, channel(img->color.r), channel(img->color.g),
                                   channel(img->color.b), channel(img->color.a));
            SDL_RenderFillRectF(renderer_, &r);
        }
        if (auto* label = o->get<Label>(); label && !label->text.empty()) {
            // Size 40 in a 1280x720 window rounds to 27 pixels; tiny text stops at 8.
            TTF_Font* f = font(std::max(8, static_cast<int>(std::lround(label->size * scale_))));
            if (!f) continue;
            SDL_Color c{channel(label->color.r), channel(label->color.g), channel(label->color.b),
                        channel(label->color.a)};
            SDL_Surface* s = TTF_RenderUTF8_Blended(f, label->text.c_str(), c);
            if (!s) continue;
            SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
            Vec3 p = o->position();
            // The position marks the middle of the text's height and, until the alignment is
            // applied, its left edge.
            float x = originX_ + p.x * scale_, y = originY_ - p.y * scale_ - s->h / 2.0f;
            if (label->align == "center") x -= s->w / 2.0f;
            if (label->align == "right") x -= s->w;
            SDL_FRect dst{x, y, static_cast<float>(s->w), static_cast<float>(s->h)};
            SDL_RenderCopyF(renderer_, t, nullptr, &dst);
            SDL_DestroyTexture(t);
            SDL_FreeSurface(s);
        }
    }
}

void UiDrawer::click(Scene& scene, Engine& engine, int x, int y) {
    layout();
    // Topmost first: later objects are drawn over earlier ones.
    const auto& objs = scene.objects();
    // The index is unsigned: testing before decrementing ends the loop after 0 without wrapping.
    for (size_t i = objs.size(); i-- > 0;) {
        SceneObject* o = objs[i];
        if (!o->live()) continue;
        auto* b = o->get<Button>();
        if (!b) continue;
        SDL_FRect r = rectOf(*o);
        if (x >= r.x && x <= r.x + r.w && y >= r.y && y <= r.y + r.h) {
            engine.queue([b] { b->click(); });
            return;
        }
    }
}

}  // namespace fh
