#pragma once
// Controls that show and change the player's preferences (Engine::prefs):
// a slider for a number (the volumes, the touch buttons' opacity) and
// buttons that choose one value of a key (the language, the display mode).
// They read the preferences in every tick, so they show the choice however
// it was made: here, in the pause menu, or on an earlier run.
#include <string>

#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace fh {

class Label;
class Slider;

// On an object with a Slider (and a Button, so a finger can drag it: the
// touch router moves the value of an interactive slider): the slider shows
// the number under `key`, and a drag stores the new value at once, rounded
// to whole steps.
class PrefSlider : public Component {
public:
    static void bind(ClassBinder<PrefSlider>& b);
    std::string key;       // e.g. "music"
    float fallback = 100;  // shown while the key is absent
    float step = 1;        // stored values are whole multiples of it
    Ref<Label> valueText;  // optional: shows the value as "80 %"

    void start() override;
    void tick() override;

private:
    float shown_ = -1;
    void show(Slider& s, float v);
};

// A button that chooses `value` for `key`; lit while that is the stored
// value (or, for the key's fallback choice, while the key is absent).
class PrefChoice : public Component {
public:
    static void bind(ClassBinder<PrefChoice>& b);
    std::string key;         // e.g. "language", "display.scale"
    std::string value;       // what this button chooses: "de", "integer"
    bool isDefault = false;  // lit while the key is absent
    Color litColor{1, 1, 1, 1};
    Color dimColor{0.42f, 0.38f, 0.42f, 1};

    void Choose();
    void tick() override;
};

void registerPrefControls(Registry& r);

}  // namespace fh
