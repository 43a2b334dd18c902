/*
 * Looks up which hero the Pay component reports as active, then shows that hero's object and hides
 * the others, or closes that hero's hint. A missing component or object ends the work quietly.
 */
#include "game/level/hero_switch.h"

#include "game/level/hero_health.h"
#include "game/records/hero_record.h"

namespace fh {

ObjRef& HeroSwitch::heroObject(HeroKind k) {
    return heroMember(*this, k);
}

void HeroSwitch::switchHeroes() {
    auto* pay = find<Pay>();
    if (!pay) return;
    auto active =
        pay->firstActive({HeroKind::Nija, HeroKind::Mharb, HeroKind::NijaPlse, HeroKind::Bnt});
    if (!active) return;  // the scene's own visibility stands
    // The chosen object first, then the others, as one switch.
    if (!heroObject(*active)) return;
    heroObject(*active)->show();
    for (HeroKind k : kAllHeroes) {
        if (k == *active) continue;
        if (!heroObject(k)) return;
        heroObject(k)->hide();
    }
}

void If::bind(ClassBinder<If>& b) {
    bindHeroes(b);
    b.op("Cluz", &If::Cluz);
}

void If::Cluz() {
    auto* pay = find<Pay>();
    if (!pay) return;
    auto active = pay->firstActive();
    if (!active) return;
    auto* health = findHeroHealth(*this, *active);
    if (!health) return;
    // The mark is set before the hint object is checked, so it holds even for a hero with no hint
    // bound.
    health->hintClosed = true;
    if (!health->hint) return;
    health->hint->hide();
}

}  // namespace fh
