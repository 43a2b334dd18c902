/*
 * Resolves the hero's name to a HeroKind once, then in each tick lights the two buttons by the
 * record's in-use value for that hero. The load check uses the same lookup, so a name it accepts
 * also resolves in the tick.
 */
#include "game/screens/upgrade_light.h"

#include "game/screens/choice_lights.h"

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
    if (!kind_) kind_ = heroNamed(hero);  // checked at load, so found the first time
    if (!record || !kind_) return;
    // Only 2 counts as on; a 1 is treated like a 0.
    lightChoices(onChoice, offChoice, record->inUse(*kind_) == 2, litColor, dimColor);
}

}  // namespace fh
