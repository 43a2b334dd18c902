#include "game/screens/upgrade_light.h"

#include <optional>

#include "platform/ui/widgets.h"

namespace fh {

namespace {

std::optional<HeroKind> heroNamed(const std::string& name) {
    for (HeroKind k : kAllHeroes)
        if (heroName(k) == name) return k;
    return std::nullopt;
}

std::string lightProblem(const UpgradeLight& l) {
    if (!heroNamed(l.hero)) return "UpgradeLight.hero must be Mharb, Nija, NijaPlse or Bnt";
    return {};
}

void light(const ObjRef& choice, const Color& c) {
    if (!choice) return;
    if (auto* image = choice->get<Image>()) image->color = c;
}

}  // namespace

void UpgradeLight::bind(ClassBinder<UpgradeLight>& b) {
    b.field("record", &UpgradeLight::record);
    b.field("hero", &UpgradeLight::hero);
    b.field("onChoice", &UpgradeLight::onChoice);
    b.field("offChoice", &UpgradeLight::offChoice);
    b.field("litColor", &UpgradeLight::litColor);
    b.field("dimColor", &UpgradeLight::dimColor);
    b.check(&lightProblem);
}

void UpgradeLight::tick() {
    auto kind = heroNamed(hero);
    if (!record || !kind) return;
    bool on = record->inUse(*kind) == 2;
    light(onChoice, on ? litColor : dimColor);
    light(offChoice, on ? dimColor : litColor);
}

}  // namespace fh
