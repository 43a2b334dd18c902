/*
 * Each tick hands the two buttons to lightChoices with the negated muted flag, so an unmuted
 * source counts as on; without a source nothing changes.
 */
#include "game/screens/switch_light.h"

#include "game/screens/choice_lights.h"

namespace fh {

void SwitchLight::bind(ClassBinder<SwitchLight>& b) {
    b.field("source", &SwitchLight::source);
    b.field("onChoice", &SwitchLight::onChoice);
    b.field("offChoice", &SwitchLight::offChoice);
    b.field("litColor", &SwitchLight::litColor);
    b.field("dimColor", &SwitchLight::dimColor);
}

void SwitchLight::tick() {
    if (!source) return;
    lightChoices(onChoice, offChoice, !source->muted, litColor, dimColor);
}

}  // namespace fh
