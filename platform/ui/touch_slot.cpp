/*
 * Puts touch buttons where the preferences say and lets the player rearrange them. A TouchSlot
 * records the scene's own layout once in start(); its tick() then reads place and opacity again
 * whenever the preferences' version has changed, and recolours its images. TouchLayoutPage follows
 * its draggable slots through Button::held, remembers where each drag began, and on release stores
 * the new place or puts the old one back. Places are stored under the slot's name, so page and
 * slots share them through the preferences.
 */
#include "platform/ui/touch_slot.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/store/prefs.h"
#include "platform/ui/widgets.h"

namespace fh {

namespace {

const char* const kSlots[] = {"left", "right", "jump", "attack", "potion", "pause"};

// An empty result means the slot is accepted.
std::string slotProblem(const TouchSlot& s) {
    for (const char* k : kSlots)
        if (s.slot == k) return {};
    return "TouchSlot.slot must be left, right, jump, attack, potion or pause, got \"" + s.slot +
           "\"";
}

// Visits the object before its children, so if it has an Image of its own, that one comes first;
// TouchSlot::tick() relies on this to find the backdrop.
void collectImages(SceneObject& o, std::vector<std::pair<Image*, Color>>& out) {
    if (auto* image = o.get<Image>()) out.emplace_back(image, image->color);
    for (SceneObject* c : o.children()) collectImages(*c, out);
}

}  // namespace

void TouchSlot::bind(ClassBinder<TouchSlot>& b) {
    b.field("slot", &TouchSlot::slot);
    b.field("draggable", &TouchSlot::draggable);
    b.field("hideForKeys", &TouchSlot::hideForKeys);
    b.field("selectedColor", &TouchSlot::selectedColor);
    b.op("Pick", &TouchSlot::Pick);
    b.check(&slotProblem);
}

void TouchSlot::start() {
    if (started_) return;  // shown again: the scene's place was taken the first time
    started_ = true;
    if (auto* r = object().get<UiRect>()) {
        scene_.anchor = r->anchor;
        scene_.size = r->size;
    }
    scene_.offset = object().localPosition();
    collectImages(object(), images_);
    for (SceneObject* c : object().children()) {
        auto* r = c->get<UiRect>();
        // A child without a UiRect gets a zero size, which put() never uses: it scales only that
        // child's position.
        parts_.push_back({c, r ? r->size : Vec3{}, c->localPosition()});
    }
}

// The scale is worked out from the width alone: 200 wide in the scene and 240 now gives 1.2. A
// scene width of zero gives 1 instead of a division by zero. The size in the result stays the
// scene's, unscaled.
TouchPlace TouchSlot::place() const {
    TouchPlace p = scene_;
    if (auto* r = object().get<UiRect>()) {
        p.anchor = r->anchor;
        p.scale = scene_.size.x > 0 ? r->size.x / scene_.size.x : 1;
    }
    p.offset = object().localPosition();
    return p;
}

// Scales from the scene's measures, never the current ones, so repeated calls do not compound: a
// width of 200 put at 1.2 and then at 1.1 ends at 220, not 264. Needs start() to have run.
void TouchSlot::put(const TouchPlace& p) {
    if (auto* r = object().get<UiRect>()) {
        r->anchor = {p.anchor.x, p.anchor.y, 0};
        r->size = {scene_.size.x * p.scale, scene_.size.y * p.scale, scene_.size.z};
    }
    Vec3 pos = object().localPosition();
    object().setLocalPosition({p.offset.x, p.offset.y, pos.z});
    // The face and the icon grow with the button.
    for (const Part& part : parts_) {
        if (auto* r = part.object->get<UiRect>())
            r->size = {part.size.x * p.scale, part.size.y * p.scale, part.size.z};
        part.object->setLocalPosition(
            {part.offset.x * p.scale, part.offset.y * p.scale, part.offset.z});
    }
}

void TouchSlot::tick() {
    Prefs& prefs = engine().prefs();
    // While the version stays the same the place is left alone, so a finger can move the object
    // without each tick pulling it back.
    if (prefs.version() != seen_) {
        seen_ = prefs.version();
        put(storedPlace(prefs, slot, scene_));
        opacity_ = touchOpacity(prefs);
    }
    float alpha = opacity_;
    if (hideForKeys && engine().input().lastDevice() != InputDevice::Touch) alpha = 0;
    // Starts from the scene's colour each tick; multiplying the image's current alpha would fade
    // it further every time. A scene alpha of 0.8 at opacity 0.5 stays at 0.4.
    for (auto& [image, color] : images_) {
        Color c = color;
        c.a *= alpha;
        image->color = c;
    }
    // Runs after the loop, so the selected colour replaces the faded one, opacity included.
    // Skipped when the first image belongs to a child.
    if (selected && !images_.empty() && images_.front().first == object().get<Image>())
        images_.front().first->color = selectedColor;
}

void TouchLayoutPage::bind(ClassBinder<TouchLayoutPage>& b) {
    b.field("sizeText", &TouchLayoutPage::sizeText);
    b.field("scaleStep", &TouchLayoutPage::scaleStep);
    b.op("Bigger", &TouchLayoutPage::Bigger);
    b.op("Smaller", &TouchLayoutPage::Smaller);
    b.op("LeftHanded", &TouchLayoutPage::LeftHanded);
    b.op("Reset", &TouchLayoutPage::Reset);
}

// Only direct children count; the list is built anew on each call, in child order.
std::vector<TouchSlot*> TouchLayoutPage::slots() const {
    std::vector<TouchSlot*> out;
    for (SceneObject* c : object().children())
        if (auto* s = c->get<TouchSlot>(); s && s->draggable) out.push_back(s);
    return out;
}

// Tests the proposed place p, not where s is now, so a caller can ask before moving it.
bool TouchLayoutPage::overlapsOthers(const TouchSlot& s, const TouchPlace& p) const {
    for (TouchSlot* other : slots())
        if (other != &s && overlap(p, other->place(), limits_)) return true;
    return false;
}

void TouchLayoutPage::tick() {
    Prefs& prefs = engine().prefs();
    for (TouchSlot* s : slots()) {
        // The flag is cleared once read, so one press selects once. If two pictures were picked
        // since the last tick, the later child wins.
        if (s->picked) {
            s->picked = false;
            selected_ = s;
        }
        auto* button = s->object().get<Button>();
        bool held = button && button->held;
        // Adding a drag below can invalidate this iterator, so the held branch does not use it
        // afterwards.
        auto drag =
            std::find_if(drags_.begin(), drags_.end(), [s](const Drag& d) { return d.slot == s; });
        if (held) {
            if (drag == drags_.end()) {
                // Where it was before the finger took it: as stored.
                drags_.push_back({s, storedPlace(prefs, s->slot, s->scenePlace())});
            }
            // Kept inside while it moves, so the finger sees where it may go.
            s->put(keptInside(s->place(), limits_));
        } else if (drag != drags_.end()) {
            TouchPlace at = keptInside(s->place(), limits_);
            // Let go: an overlap restores the old place, and a place equal to the old one stores
            // nothing, so a plain tap writes no preference.
            if (overlapsOthers(*s, at)) {
                s->put(drag->before);
            } else if (!(at == drag->before)) {
                s->put(at);
                storePlace(prefs, s->slot, at);
            }
            drags_.erase(drag);
        }
    }
    showSelection();
}

void TouchLayoutPage::showSelection() {
    for (TouchSlot* s : slots()) s->selected = s == selected_;
    if (!sizeText) return;
    // Rounded, not cut off, so a scale a hair under 1.1 reads "110 %" and not "109 %".
    sizeText->text =
        selected_
            ? std::to_string(static_cast<int>(std::lround(selected_->place().scale * 100))) + " %"
            : "";
}

void TouchLayoutPage::resize(float by) {
    if (!selected_) return;
    TouchPlace p = selected_->place();
    // Rounding to hundredths keeps float errors from piling up over many steps. The limits are
    // applied before the overlap test, so the place tested is the one stored.
    p.scale = std::round((p.scale + by) * 100) / 100;
    p = keptInside(p, limits_);
    // A size that would cover a neighbour is refused.
    if (overlapsOthers(*selected_, p)) return;
    selected_->put(p);
    storePlace(engine().prefs(), selected_->slot, p);
    showSelection();
}

void TouchLayoutPage::Bigger() {
    resize(scaleStep);
}

void TouchLayoutPage::Smaller() {
    resize(-scaleStep);
}

void TouchLayoutPage::LeftHanded() {
    Prefs& prefs = engine().prefs();
    // Read before the reset and set again after it, so changing sides keeps the player's opacity.
    auto opacity = prefs.get("controls.opacity");
    resetTouchLayout(prefs);
    if (opacity) prefs.set("controls.opacity", *opacity);
    auto all = slots();
    auto named = [&all](std::string_view name) -> TouchSlot* {
        for (TouchSlot* s : all)
            if (s->slot == name) return s;
        return nullptr;
    };
    for (TouchSlot* s : all) {
        // The pause control stays where pause controls are.
        if (s->slot == "pause") continue;
        // The run buttons change sides but keep their order: left, then right.
        TouchSlot* from = s;
        // Mirroring alone would swap their order: with left 100 and right 300 from one edge, left
        // would end up nearest the other edge. Taking each other's place keeps left on the left.
        if (s->slot == "left") from = named("right");
        if (s->slot == "right") from = named("left");
        if (!from) from = s;
        // Mirrors the scene's place, not the current one, so a second call gives the same layout
        // instead of flipping back.
        TouchPlace p = mirrored(from->scenePlace());
        // The place may come from the other run button, but the size must be this one's own.
        p.size = s->scenePlace().size;
        storePlace(prefs, s->slot, keptInside(p, limits_));
    }
}

void TouchLayoutPage::Reset() {
    resetTouchLayout(engine().prefs());
    // Makes each slot read its place again at its next tick, whether or not the version has
    // changed.
    for (TouchSlot* s : slots()) s->reapply();
    selected_ = nullptr;
    showSelection();
}

void registerTouchLayout(Registry& r) {
    r.add<TouchSlot>("TouchSlot");
    r.add<TouchLayoutPage>("TouchLayoutPage");
}

}  // namespace fh
