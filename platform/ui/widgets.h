#pragma once
// The data side of the user-interface controls. Drawing and touch handling
// live in the SDL layer; the game and the tests see only these fields.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace fh {

// A canvas: the root of a tree of controls. Screen canvases are laid out in
// pixels of a reference resolution scaled to the screen; world canvases
// live in world units (a health bar over an enemy).
class Canvas : public Component {
public:
    static void bind(ClassBinder<Canvas>& b);
    std::string mode = "screen";  // "screen" or "world"
    Vec3 referenceSize{1920, 1080, 0};
    int32_t sortingOrder = 0;
};

// Where a control sits on its canvas: anchored to a point of the screen
// (0,0 bottom-left .. 1,1 top-right), offset by the object's position in
// reference pixels, so edge buttons stay at the edges on every aspect ratio.
class UiRect : public Component {
public:
    static void bind(ClassBinder<UiRect>& b);
    Vec3 anchor{0.5f, 0.5f, 0};
    Vec3 size{100, 100, 0};  // reference pixels
};

class Label : public Component {
public:
    static void bind(ClassBinder<Label>& b);
    // Wrapping a text costs the square of its length; a scene may set at
    // most this many bytes, and drawing shows at most as many of a longer
    // text that code set.
    static constexpr size_t kMaxText = 2000;
    static std::string_view shownText(const std::string& text);

    std::string text;
    // The text from the player's language table instead of `text` (which
    // the label then shows): every word a player reads names a key.
    TextKey textKey;
    Color color{1, 1, 1, 1};
    float size = 36;               // text height in reference pixels (1920x1080 canvas)
    std::string align = "center";  // "left", "center" or "right"

    void localize(const Texts& texts);
};

class Slider : public Component {
public:
    static void bind(ClassBinder<Slider>& b);
    float minValue = 0;
    float maxValue = 100;
    float value = 0;
    // A finger on the object's Button drags the value along the slider's
    // width (the touch router sets it); a health bar is not interactive.
    bool interactive = false;
};

class Image : public Component {
public:
    static void bind(ClassBinder<Image>& b);
    std::string sprite;  // atlas region name
    Color color{1, 1, 1, 1};
};

// A button calls its bindings: onClick when tapped, onPress and onRelease
// for hold-to-run controls.
class Button : public Component {
public:
    static void bind(ClassBinder<Button>& b);
    std::vector<Binding> onClick;
    std::vector<Binding> onPress;
    std::vector<Binding> onRelease;
    bool interactable = true;
    float touchPadding = 0;     // extra reference pixels around the picture that still count
    std::string pressedSprite;  // shown while a finger holds the button
    // Escape, the phone's back key and a controller's Start click the
    // topmost live, interactable button marked `backKey` (the last one in
    // scene order): the pause control while playing, the pause menu's
    // "resume" while it is open, an end panel's way back.
    bool backKey = false;
    // Losing focus or going to the background clicks the first live button
    // marked so: mark only the pause control, never one that resumes play,
    // goes back or quits.
    bool focusLoss = false;
    // While a live, interactable button marked `advanceKey` is shown (the
    // "next line" control of an open dialogue), E, Space and a controller's
    // A and X click the topmost one instead of swinging or jumping.
    bool advanceKey = false;
    // The advance keys click it only once it has been shown this long, in
    // seconds of real time; until then they are swallowed. A dialogue that
    // opens while the player still mashes the sword or jump key so does not
    // skip its first lines. Taps click at once.
    float advanceKeyDelay = 0;

    // Set by the touch router while at least one finger holds the button
    // (for the pressed sprite); not a scene field.
    bool held = false;

    void click();
    void press();
    void release();

    // Counts how long it has been shown, for advanceKeyDelay.
    void tick() override;
    // True while the advance keys are to wait: shown for less than
    // advanceKeyDelay, or shown since its last tick.
    bool advanceKeyWaits() const;

private:
    uint64_t lastShownFrame_ = 0;
    float shownFor_ = 0;
};

void registerWidgets(Registry& r);

}  // namespace fh
