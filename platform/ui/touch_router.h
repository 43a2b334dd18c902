#pragma once
// Fingers on the screen, turned into button calls. Each finger holds its own
// control, so the player can hold "right", tap "jump" with another finger and
// slide a thumb from "left" to "right". The mouse is one more finger.
//
//  - Down on a button: its onPress bindings, and the button is held.
//  - Up: onRelease; then onClick if the finger is still over that button.
//  - A finger holding a hold control (one with onPress or onRelease
//    bindings) that slides onto another button releases the first and
//    presses the second; a finger that went down on nothing picks up a hold
//    control it slides onto. Tap-only buttons keep their finger until it
//    lifts, so a drag across a menu clicks nothing.
//  - A button held by several fingers is pressed by the first and released
//    by the last (which also clicks it if it lifts over it).
//  - A held button that is hidden or made uninteractable is released.
//  - A hold control let go before a frame's ticks saw it held (a tap
//    quicker than a frame) is released after the ticks of the next frame,
//    so the tap still runs the hero for that one frame.
//  - A finger on a button whose object has an interactive Slider sets the
//    slider's value from where it is across the slider, and keeps doing so
//    while it moves (it never slides onto another control).
//  - A finger on a draggable TouchSlot (the controls page) moves its object
//    with the finger; the page decides where it may stay.
//  - Every finger down marks touch as the device in use (the overlay
//    shows again after keys or a controller hid it).
//  - The topmost button takes the finger, so a panel's full-screen dim
//    carries a Button with no bindings: taps on the controls behind an open
//    panel do nothing. In a level the pause menu and its panels each end
//    with such a button on a canvas ordered between the touch buttons' and
//    the panel's own, so the touch buttons under them take no taps either.
//
// Calls go through engine.queue(), so they run before the next frame's
// ticks. Add the router to the engine's systems: it forgets the fingers'
// buttons when a scene unloads (no calls: that scene is gone) and releases
// hidden ones after each frame's ticks.
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/core/engine.h"
#include "platform/ui/layout.h"

namespace fh {

class Button;

class TouchRouter : public System {
public:
    using FingerId = int64_t;
    static constexpr FingerId kMouse = std::numeric_limits<FingerId>::min();

    explicit TouchRouter(Engine& engine) : engine_(engine) {}

    // The screen in pixels; finger positions are pixels, y down.
    void setScreen(ScreenSize s) { screen_ = s; }
    ScreenSize screen() const { return screen_; }

    void fingerDown(FingerId id, float x, float y);
    void fingerMove(FingerId id, float x, float y);
    void fingerUp(FingerId id, float x, float y);
    // Releases every held button without clicks (focus lost, a stuck touch).
    void cancelAll();

    // The topmost live, interactable button at the point (padding counted):
    // the one on the canvas with the higher sortingOrder, then the one later
    // in scene order (drawn on top). Null if none.
    Button* hitTest(float x, float y) const;
    bool isHeld(const Button& b) const;
    std::vector<Button*> heldButtons() const;

    void sceneUnloading(Scene&) override;
    void afterTicks(Scene&, float) override;

private:
    struct Finger {
        FingerId id;
        Button* button;
        bool dragging = false;
        float startX = 0, startY = 0;  // where a drag began, pixels
        Vec3 startPos{};               // the dragged object's position then
    };
    struct Hold {
        Button* button;
        int fingers;
        uint64_t pressedAt;  // frames_ when it was pressed
    };
    struct Release {
        Button* button;
        bool click;
    };
    Engine& engine_;
    ScreenSize screen_;
    std::vector<Finger> fingers_;
    std::vector<Hold> holds_;
    std::vector<Release> lateReleases_;  // let go before any ticks saw them held
    uint64_t frames_ = 0;                // frames whose ticks have run

    Finger* finger(FingerId id);
    Hold* hold(const Button* b);
    void attach(Finger& f, Button* b);
    // Sets the value of the button's interactive slider from x; false when
    // it has none.
    bool drag(Button* b, float x) const;
    // Lets go of the finger's button; clicks it if `click` and this was the
    // last finger on it.
    void detach(Finger& f, bool click);
    // Queues the release (and the click) of a button no finger holds.
    void queueRelease(Button* b, bool click);
};

}  // namespace fh
