// The controls: world canvases through the camera, then screen canvases
// where controlRect() lays them out.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/scene.h"
#include "platform/sdl/render/renderer.h"
#include "platform/sdl/render/view.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets.h"
#include "platform/video/video_player.h"

namespace fh {

namespace {

constexpr SDL_Color kTrack{0, 0, 0, 115};
// The slider's fill colour when its object has no enabled Image to take one from.
constexpr Color kDefaultFill{0.35f, 0.8f, 0.35f, 1};
constexpr float kCornerShare = 0.2f;  // an Image's corner radius, of its shorter side

template <class T>
T* enabledPart(const SceneObject& o) {
    T* t = o.get<T>();
    return t && t->enabled() ? t : nullptr;
}

// Whether the first Image, Label, Slider or VideoPlayer on the object (as
// enabledPart finds them) is enabled, in one walk over its components.
bool isControl(const SceneObject& o, PartKinds& parts) {
    uint8_t seen = 0;
    for (auto& c : o.components()) {
        // What remains are control kinds met for the first time on this object. A disabled first
        // Image sets its bit in seen, so a second, enabled Image does not count.
        uint8_t first = parts.of(*c) & kControlParts & ~seen;
        if (!first) continue;
        if (c->enabled()) return true;
        seen |= first;
    }
    return false;
}

}  // namespace

// Controls of the chosen kind of canvas, by the canvas' sortingOrder, then
// scene order (later is on top), as the touch router sees them.
void Renderer::placeControls(const Scene& scene, bool world) {
    placed_.clear();
    for (const SceneObject* o : scene.objects()) {
        if (!o->live() || !isControl(*o, parts_)) continue;
        Canvas* c = canvasOf(*o);
        if (c && !c->enabled()) continue;
        if ((c && c->mode == "world") != world) continue;
        placed_.push_back({c ? c->sortingOrder : 0, static_cast<uint32_t>(placed_.size()), o, c});
    }
    // std::stable_sort would allocate.
    std::sort(placed_.begin(), placed_.end(), [](const Placed& a, const Placed& b) {
        return a.order != b.order ? a.order < b.order : a.seq < b.seq;
    });
}

void Renderer::drawWorldCanvases(Scene& scene, const View& view, Painter& p) {
    Affine toScreen = view.worldToScreen();
    placeControls(scene, true);
    for (const Placed& c : placed_) {
        Affine world = worldTransform(*c.o);
        Affine m = world.then(toScreen);
        const UiRect* r = c.o->get<UiRect>();
        float w = r ? r->size.x : 1, h = r ? r->size.y : 1;
        Vec2 tl = m.apply(-w / 2, h / 2), tr = m.apply(w / 2, h / 2), bl = m.apply(-w / 2, -h / 2);
        Frame f = Frame::fromCorners({tl.x, tl.y}, {tr.x, tr.y}, {bl.x, bl.y});
        drawControl(*c.o, f, world.scaleY() * view.pixelsPerUnit(), p);
    }
}

void Renderer::drawScreen(Scene& scene, int width, int height, Painter& p) {
    ScreenSize screen{static_cast<float>(width), static_cast<float>(height)};
    placeControls(scene, false);
    for (const Placed& c : placed_) {
        ScreenRect r = controlRect(*c.o, screen);
        float scale = c.canvas ? canvasScale(*c.canvas, screen) : screen.h / 1080;
        drawControl(*c.o, Frame::axisAligned(r.x, r.y, r.w, r.h), scale, p);
    }
}

void Renderer::drawControl(const SceneObject& o, const Frame& f, float textScale, Painter& p) {
    SDL_FPoint pos[4];
    f.corners(pos);
    auto* image = enabledPart<Image>(o);
    if (auto* slider = enabledPart<Slider>(o)) {
        if (p.visible(pos)) {
            float range = slider->maxValue - slider->minValue;
            float t = range != 0
                          ? std::clamp((slider->value - slider->minValue) / range, 0.0f, 1.0f)
                          : 0.0f;
            p.roundedRect(f, std::min(f.w, f.h) / 2, kTrack);
            float inset = std::min(f.w, f.h) * 0.15f;
            Frame fill = f;
            fill.origin = f.at(inset, inset);
            fill.w = (f.w - 2 * inset) * t;
            fill.h = f.h - 2 * inset;
            if (fill.w > 0 && fill.h > 0)
                p.roundedRect(fill, std::min(fill.w, fill.h) / 2,
                              toSdl(image ? image->color : kDefaultFill));
        }
    } else if (image && p.visible(pos)) {
        auto* button = enabledPart<Button>(o);
        bool pressed = button && button->held && !button->pressedSprite.empty();
        const std::string& sprite = pressed ? button->pressedSprite : image->sprite;
        if (const AtlasRegion* r = p.region(sprite))
            p.picture(*r, pos, toSdl(image->color));
        else
            p.roundedRect(f, std::min(f.w, f.h) * kCornerShare, toSdl(image->color));
    }
    if (auto* video = enabledPart<VideoPlayer>(o); video && !video->clip.empty()) {
        const std::vector<const AtlasRegion*>& frames = clipFrames(video->clip);
        auto n = static_cast<int32_t>(frames.size());
        video->frameCount = n;
        if (p.visible(pos)) {
            if (n > 0) {
                p.picture(*frames[std::clamp(video->frame(), 0, n - 1)], pos, {255, 255, 255, 255});
            } else {
                p.reportMissing(video->clip + "/0");
                p.missing(pos);
            }
        }
    }
    if (auto* label = enabledPart<Label>(o); label && !label->text.empty()) {
        TextCache::Style style;
        // Glyphs above this many pixels would only eat memory: no screen shows them.
        constexpr float kMaxTextPx = 1024;
        const float px = label->size * textScale;
        style.px = px > 0 ? static_cast<int>(std::lround(std::min(px, kMaxTextPx))) : 0;
        style.color = toSdl(label->color);
        style.align = label->align == "left" ? 0 : label->align == "right" ? 2 : 1;
        // A label given a rectangle wraps to its width; others only at newlines.
        if (o.get<UiRect>()) style.wrapWidth = std::max(1, static_cast<int>(f.w));
        // A text that code made longer than a label holds is drawn cut, so one
        // runaway string cannot stall the frame on wrapping.
        std::string cut;
        const std::string* shown = &label->text;
        if (label->text.size() > Label::kMaxText) {
            cut = Label::shownText(label->text);
            shown = &cut;
        }
        TextCache::Run digits;
        if (text_.digits(*shown, style, frameTime_, digits))
            p.text(f, digits, label->align, style.color.a);
        else if (const TextCache::Text* t = text_.get(*shown, style, frameTime_))
            p.text(f, *t, label->align, style.color.a);
    }
}

const std::vector<const AtlasRegion*>& Renderer::clipFrames(const std::string& clip) {
    auto it = clipFrames_.find(clip);
    if (it != clipFrames_.end()) return it->second;
    std::vector<const AtlasRegion*> frames;
    while (const AtlasRegion* r = atlases_.find(clip + "/" + std::to_string(frames.size())))
        frames.push_back(r);
    return clipFrames_[clip] = std::move(frames);
}

}  // namespace fh
