#pragma once
// The switch puzzle of level 19: three switches the hero turns on by
// touching them. Each refuses while the two others are already on, so the
// third one touched never turns on; the goal opens only once A19 and M19
// are on (puzzle_lookup.h), which needs G19, the wrong one, to be left
// alone until then.
// SwitchLook shows a switch's state on its lever and a refusal on its sign.
#include <array>

#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/render/drawables.h"
#include "platform/ui/widgets.h"

namespace fh {

enum class SwitchId { A, G, M };

// The lamp colour of a switch that is on: full green with a touch of red.
inline constexpr Color kSwitchOnColour{8.0f / 255.0f, 1.0f, 0.0f, 1.0f};

class PuzzleSwitch : public Component {
public:
    explicit PuzzleSwitch(SwitchId id) : id_(id) {}
    void onTrigger(const Contact& c) override;

    SwitchId id() const { return id_; }
    bool on() const { return state == 1.0f; }
    // Touches by the hero that the switch turned down (both others on).
    int refusals() const { return refusals_; }

    float state = 0;  // A, G or M: 1 = on
    Ref<Label> lamp;  // "ImTrue": coloured when the switch turns on
    // The lamp's colour when on: green, so a right switch reads as success;
    // a scene gives the wrong switch a red one.
    Color onColour = kSwitchOnColour;

private:
    SwitchId id_;
    int refusals_ = 0;
};

class A19 final : public PuzzleSwitch {
public:
    A19() : PuzzleSwitch(SwitchId::A) {}
    static void bind(ClassBinder<A19>& b);
    ObjRef unusedOffImage;  // "ImFalse": set in the scene; nothing uses it
};

class G19 final : public PuzzleSwitch {
public:
    G19() : PuzzleSwitch(SwitchId::G) {}
    static void bind(ClassBinder<G19>& b);
};

class M19 final : public PuzzleSwitch {
public:
    M19() : PuzzleSwitch(SwitchId::M) {}
    static void bind(ClassBinder<M19>& b);
};

// The switch of `id` in the scene of `from`: the first live one; null if none.
PuzzleSwitch* findSwitch(const Component& from, SwitchId id);

// The look of a switch on the same object: the lever's sprite follows the
// switch's state, and a refused touch shows `refused` (a sign saying why)
// for `refusedSeconds` of scaled time, the switch's lamp in `refusedColour`
// meanwhile, so a refusal never looks like a success.
class SwitchLook : public Component {
public:
    static void bind(ClassBinder<SwitchLook>& b);
    void start() override;
    void tick() override;

    std::string onSprite = "switch/on";
    std::string offSprite = "switch/off";
    ObjRef refused;               // shown for a moment after a refused touch
    float refusedSeconds = 2.5f;  // how long, in scaled seconds
    Color refusedColour{1.0f, 0.32f, 0.28f, 1.0f};

private:
    void endRefusal();

    Ref<SpriteRenderer> sprite_;
    PuzzleSwitch* switch_ = nullptr;
    int seenRefusals_ = 0;
    float refusedLeft_ = 0;
    Color lampBeforeRefusal_;
    bool lampTinted_ = false;
};

}  // namespace fh
