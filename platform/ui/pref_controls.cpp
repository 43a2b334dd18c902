/*
 * Ties sliders and choice buttons to stored preferences by comparing them in each tick. PrefSlider
 * remembers the value it last showed, which tells a drag (the slider differs from it) from a
 * change made elsewhere (the store differs from it). PrefChoice keeps no state: Choose writes the
 * value and tick recolours the button from what is stored.
 */
#include "platform/ui/pref_controls.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/texts.h"
#include "platform/store/prefs.h"
#include "platform/ui/widgets.h"

namespace fh {

namespace {

std::string sliderProblem(const PrefSlider& s) {
    if (s.key.empty()) return "PrefSlider.key must name a preference";
    // Written as a negation so that NaN is refused too; tick divides by step.
    if (!(s.step > 0)) return "PrefSlider.step must be above 0";
    return {};
}

std::string choiceProblem(const PrefChoice& c) {
    if (c.key.empty()) return "PrefChoice.key must name a preference";
    if (c.value.empty()) return "PrefChoice.value must not be empty";
    return {};
}

}  // namespace

void PrefSlider::bind(ClassBinder<PrefSlider>& b) {
    b.field("key", &PrefSlider::key);
    b.field("fallback", &PrefSlider::fallback);
    b.field("step", &PrefSlider::step);
    b.field("valueText", &PrefSlider::valueText);
    b.check(&sliderProblem);
}

void PrefSlider::show(Slider& s, float v) {
    s.value = v;
    // Slider and shown_ must change together, or the next tick would take the difference for a
    // drag.
    shown_ = v;
    if (valueText) valueText->text = std::to_string(static_cast<int>(std::lround(v))) + " %";
}

void PrefSlider::start() {
    if (auto* s = object().get<Slider>()) show(*s, engine().prefs().number(key, fallback));
}

void PrefSlider::tick() {
    auto* s = object().get<Slider>();
    if (!s) return;
    Prefs& prefs = engine().prefs();
    // The drag is looked at first, so it wins over a stored value that changed in the same frame.
    if (s->value != shown_) {
        // Moved by a finger: keep it in range and on a step, and store it.
        float v = std::clamp(s->value, s->minValue, s->maxValue);
        // With a step of 5, a slider dragged to 83 becomes round(16.6) * 5 = 85, and show puts the
        // slider itself on 85.
        v = std::round(v / step) * step;
        prefs.setNumber(key, v);
        show(*s, v);
        return;
    }
    float stored = prefs.number(key, fallback);
    if (stored != shown_) show(*s, stored);
}

void PrefChoice::bind(ClassBinder<PrefChoice>& b) {
    b.field("key", &PrefChoice::key);
    b.field("value", &PrefChoice::value);
    b.field("isDefault", &PrefChoice::isDefault);
    b.field("litColor", &PrefChoice::litColor);
    b.field("dimColor", &PrefChoice::dimColor);
    b.op("Choose", &PrefChoice::Choose);
    b.check(&choiceProblem);
}

void PrefChoice::Choose() {
    engine().prefs().set(key, value);
}

void PrefChoice::tick() {
    auto stored = engine().prefs().get(key);
    bool chosen = stored ? *stored == value : isDefault;
    // The language in use counts as chosen before the player ever chose one.
    if (!stored && key == "language") chosen = engine().texts().language() == value;
    // Other buttons for the same key dim in their own tick, so Choose need not know them.
    if (auto* image = object().get<Image>()) image->color = chosen ? litColor : dimColor;
}

void registerPrefControls(Registry& r) {
    r.add<PrefSlider>("PrefSlider");
    r.add<PrefChoice>("PrefChoice");
}

}  // namespace fh
