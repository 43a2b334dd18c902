/*
 * Turns finger events into presses, releases and clicks of buttons, and into slider and button
 * drags. A Finger points at the button it is on, while a Hold counts the fingers on one button, so
 * several fingers make one press and one release. attach and detach keep the two in step and queue
 * the button's calls on the engine, telling the recorder of each as it is queued. A release that
 * comes before the ticks saw the press waits in lateReleases_ until afterTicks.
 */
#include "platform/ui/touch_router.h"

#include <algorithm>

#include "platform/ui/input_recorder.h"
#include "platform/ui/touch_slot.h"
#include "platform/ui/widgets.h"

namespace fh {

namespace {

// Controls with press or release bindings can be slid onto and off; the others act by click and
// must be touched directly.
bool isHoldControl(const Button& b) {
    return !b.onPress.empty() || !b.onRelease.empty();
}

bool touchable(const Button& b) {
    return b.interactable && b.live();
}

}  // namespace

Button* TouchRouter::hitTest(float x, float y) const {
    Scene* scene = engine_.scene();
    if (!scene) return nullptr;
    Button* best = nullptr;
    int32_t bestOrder = 0;
    for (SceneObject* o : scene->objects()) {
        if (!o->live()) continue;
        auto* b = o->get<Button>();
        if (!b || !b->interactable) continue;
        Canvas* canvas = canvasOf(*o);
        if (canvas && canvas->mode == "world") continue;  // not touchable: no screen rectangle
        float scale = canvas ? canvasScale(*canvas, screen_) : screen_.h / 1080;
        // The padding is in reference pixels, so it grows with the screen like the control itself.
        if (!controlRect(*o, screen_).contains(x, y, b->touchPadding * scale)) continue;
        int32_t order = canvas ? canvas->sortingOrder : 0;
        // Later in scene order is drawn on top, so ties go to the later one.
        if (!best || order >= bestOrder) {
            best = b;
            bestOrder = order;
        }
    }
    return best;
}

TouchRouter::Finger* TouchRouter::finger(FingerId id) {
    for (auto& f : fingers_)
        if (f.id == id) return &f;
    return nullptr;
}

TouchRouter::Hold* TouchRouter::hold(const Button* b) {
    for (auto& h : holds_)
        if (h.button == b) return &h;
    return nullptr;
}

bool TouchRouter::isHeld(const Button& b) const {
    return std::any_of(holds_.begin(), holds_.end(), [&](const Hold& h) { return h.button == &b; });
}

std::vector<Button*> TouchRouter::heldButtons() const {
    std::vector<Button*> out;
    for (auto& h : holds_) out.push_back(h.button);
    return out;
}

// The first finger on a button starts the hold and queues the press; a further one just raises the
// count.
void TouchRouter::attach(Finger& f, Button* b) {
    f.button = b;
    if (Hold* h = hold(b)) {
        ++h->fingers;
        return;
    }
    b->held = true;
    holds_.push_back({b, 1, frames_});
    // Let go and taken again before the ticks saw it: still the one press.
    if (std::erase_if(lateReleases_, [b](const Release& r) { return r.button == b; }) > 0) return;
    if (auto* rec = engine_.service<InputRecorder>()) rec->tap(*b, InputRecorder::Tap::Press);
    engine_.queue([b] {
        // Checked when the queue runs, since an earlier call may have hidden the button by then.
        if (b->live()) b->press();
    });
}

// Takes the finger off its button; the hold ends with the last finger, whose click flag is the one
// that counts.
void TouchRouter::detach(Finger& f, bool click) {
    Button* b = f.button;
    f.button = nullptr;
    Hold* h = hold(b);
    if (!h || --h->fingers > 0) return;
    // frames_ moves on in afterTicks, so equal numbers mean that no tick has run since the press.
    // A button pressed and let go during frame 7 still reads as held in that frame's ticks if it
    // has release bindings.
    bool unseen = h->pressedAt == frames_;
    std::erase_if(holds_, [b](const Hold& x) { return x.button == b; });
    b->held = false;
    if (unseen && !b->onRelease.empty()) {
        lateReleases_.push_back({b, click});
        return;
    }
    queueRelease(b, click);
}

void TouchRouter::queueRelease(Button* b, bool click) {
    auto* rec = engine_.service<InputRecorder>();
    if (rec) rec->tap(*b, InputRecorder::Tap::Release);
    // The release comes before the click and runs even on a hidden button, so that what the press
    // began is ended; the click is dropped if the button is no longer live.
    engine_.queue([b] { b->release(); });
    if (click && rec) rec->tap(*b, InputRecorder::Tap::Click);
    if (click)
        engine_.queue([b] {
            if (b->live()) b->click();
        });
}

bool TouchRouter::drag(Button* b, float x) const {
    auto* s = b ? b->object().get<Slider>() : nullptr;
    if (!s || !s->interactive) return false;
    ScreenRect r = controlRect(b->object(), screen_);
    // Across a slider from x 200 to 600, a finger at 300 gives t = 0.25, so 25 in a range of 0 to
    // 100; beyond the ends it stays at the limit.
    float t = r.w > 0 ? std::clamp((x - r.x) / r.w, 0.0f, 1.0f) : 0.0f;
    s->value = s->minValue + (s->maxValue - s->minValue) * t;
    return true;
}

void TouchRouter::fingerDown(FingerId id, float x, float y) {
    // A down for a finger we think is down: its up was lost; let it go.
    if (Finger* old = finger(id)) {
        if (old->button) detach(*old, false);
        std::erase_if(fingers_, [id](const Finger& f) { return f.id == id; });
    }
    engine_.input().noteTouch();
    fingers_.push_back({id, nullptr});
    Finger& f = fingers_.back();
    if (Button* b = hitTest(x, y)) {
        attach(f, b);
        drag(b, x);
        if (auto* slot = b->object().get<TouchSlot>(); slot && slot->draggable) {
            f.dragging = true;
            f.startX = x;
            f.startY = y;
            // Moves are measured from this start, so rounding does not build up over a long drag.
            f.startPos = b->object().localPosition();
        }
    }
}

void TouchRouter::fingerMove(FingerId id, float x, float y) {
    Finger* f = finger(id);
    if (!f) return;
    // A slider keeps its finger even when it strays off the control, so this comes before any hit
    // test.
    if (drag(f->button, x)) return;
    if (f->dragging && f->button) {
        SceneObject& o = f->button->object();
        Canvas* canvas = canvasOf(o);
        float scale = canvas ? canvasScale(*canvas, screen_) : screen_.h / 1080;
        // Screen pixels become reference pixels: at scale 2/3, 60 pixels of finger travel move the
        // button by 90. Screen y runs down and the position's y up, hence the minus.
        if (scale > 0)
            o.setLocalPosition({f->startPos.x + (x - f->startX) / scale,
                                f->startPos.y - (y - f->startY) / scale, f->startPos.z});
        return;
    }
    Button* over = hitTest(x, y);
    if (over == f->button || !over) return;  // sliding onto nothing keeps the hold
    if (!f->button) {
        // A finger that began on nothing can slide onto a hold control, such as a direction
        // button, but does not pick up a click button.
        if (isHoldControl(*over)) attach(*f, over);
    } else if (isHoldControl(*f->button)) {
        // Leaving one control for another releases the old one before pressing the new, and never
        // clicks it.
        detach(*f, false);
        attach(*f, over);
    }
}

void TouchRouter::fingerUp(FingerId id, float x, float y) {
    Finger* f = finger(id);
    if (!f) return;
    // A click needs the finger to lift over the button it holds; lifting elsewhere just releases
    // it.
    if (f->button) detach(*f, hitTest(x, y) == f->button);
    std::erase_if(fingers_, [id](const Finger& g) { return g.id == id; });
}

// Lets go of every held button without a click; releases are still queued, or wait for afterTicks
// if the ticks have not seen the press.
void TouchRouter::cancelAll() {
    for (auto& f : fingers_)
        if (f.button) detach(f, false);
    fingers_.clear();
}

// Forgets the scene's buttons without releasing them, as the pointers must not outlive the scene.
// The fingers stay known, so one still down can slide onto a control of the next scene.
void TouchRouter::sceneUnloading(Scene&) {
    for (auto& f : fingers_) f.button = nullptr;
    holds_.clear();
    lateReleases_.clear();
}

void TouchRouter::afterTicks(Scene&, float) {
    // Counted first, so the holds let go below no longer look unseen and their releases are queued
    // at once.
    ++frames_;
    // The ticks have seen the quick taps held: let them go now.
    auto late = std::move(lateReleases_);
    lateReleases_.clear();
    for (const Release& r : late) queueRelease(r.button, r.click);
    // A control hidden or switched off under a finger lets go, or the hero
    // would keep running behind a pause menu.
    for (auto& f : fingers_)
        if (f.button && !touchable(*f.button)) {
            Hold* h = hold(f.button);
            // Ends the hold for all its fingers at once; the others then find no hold in detach
            // and just lose their pointer, so there is one release.
            if (h) h->fingers = 1;
            detach(f, false);
        }
}

}  // namespace fh
