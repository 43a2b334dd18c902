#pragma once
// The player's layout of the touch buttons, applied and edited.
//
// TouchSlot sits on each on-screen touch button of a level (and on each
// picture of one on the controls page) and puts it where the preferences
// say (touch_layout.h), at the overlay's opacity, in every level at once.
// In play (hideForKeys) the buttons fade out while keys or a controller
// are in use and come back at the first touch.
//
// TouchLayoutPage is the controls page: its TouchSlot children (draggable:
// a finger moves them) are the buttons as they are laid out. A dragged
// button keeps to its half of the screen and the safe margin while it
// moves; where it is let go it stays and is stored, unless it would
// overlap another button, then it goes back. The last button touched is
// the selected one: Bigger and Smaller resize it in steps, LeftHanded puts
// jump, sword and potion on the left and the run buttons on the right,
// Reset brings back the scene's layout.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/ui/touch_layout.h"

namespace fh {

class Image;
class Label;

class TouchSlot : public Component {
public:
    static void bind(ClassBinder<TouchSlot>& b);
    std::string slot;          // "left", "right", "jump", "attack", "potion", "pause"
    bool draggable = false;    // the controls page's pictures
    bool hideForKeys = false;  // the buttons in play
    Color selectedColor{0.55f, 0.4f, 0.08f, 0.9f};  // the selected picture's backdrop

    void start() override;
    void tick() override;

    const TouchPlace& scenePlace() const { return scene_; }
    TouchPlace place() const;
    void put(const TouchPlace& p);
    // Puts it where the preferences say at the next tick.
    void reapply() { seen_ = UINT64_MAX; }
    // Bound to the picture's press: the page selects it, however short the tap.
    void Pick() { picked = true; }
    bool picked = false;
    bool selected = false;

private:
    TouchPlace scene_;
    bool started_ = false;
    uint64_t seen_ = UINT64_MAX;
    float opacity_ = 1;  // read from the preferences with the place, when they change
    std::vector<std::pair<Image*, Color>>
        images_;  // its own and its children's, as the scene made them
    struct Part {
        SceneObject* object;
        Vec3 size, offset;  // as the scene made them
    };
    std::vector<Part> parts_;  // the children, which grow with the button
};

class TouchLayoutPage : public Component {
public:
    static void bind(ClassBinder<TouchLayoutPage>& b);
    Ref<Label> sizeText;  // the selected button's size, "100 %"
    float scaleStep = 0.1f;

    void tick() override;
    void Bigger();
    void Smaller();
    void LeftHanded();
    void Reset();

private:
    struct Drag {
        TouchSlot* slot;
        TouchPlace before;
    };
    std::vector<Drag> drags_;
    TouchSlot* selected_ = nullptr;
    TouchLimits limits_;
    std::vector<TouchSlot*> slots() const;
    bool overlapsOthers(const TouchSlot& s, const TouchPlace& p) const;
    void resize(float by);
    void showSelection();
};

void registerTouchLayout(Registry& r);

}  // namespace fh
