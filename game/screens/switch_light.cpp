#include "game/screens/switch_light.h"

#include "platform/ui/widgets.h"

namespace fh {

namespace {

void light(const ObjRef& choice, const Color& c) {
    if (!choice) return;
    if (auto* image = choice->get<Image>()) image->color = c;
}

}  // namespace

void SwitchLight::bind(ClassBinder<SwitchLight>& b) {
    b.field("source", &SwitchLight::source);
    b.field("onChoice", &SwitchLight::onChoice);
    b.field("offChoice", &SwitchLight::offChoice);
    b.field("litColor", &SwitchLight::litColor);
    b.field("dimColor", &SwitchLight::dimColor);
}

void SwitchLight::tick() {
    if (!source) return;
    bool on = !source->muted;
    light(onChoice, on ? litColor : dimColor);
    light(offChoice, on ? dimColor : litColor);
}

}  // namespace fh
