#include "game/screens/chosen_hero_mark.h"

#include "game/records/hero_kind.h"
#include "game/records/hero_record.h"

namespace fh {

void ChosenHeroMark::bind(ClassBinder<ChosenHeroMark>& b) {
    b.field("Mharb", &ChosenHeroMark::Mharb);
    b.field("Nija", &ChosenHeroMark::Nija);
    b.field("NijaPlse", &ChosenHeroMark::NijaPlse);
    b.field("Bnt", &ChosenHeroMark::Bnt);
}

void ChosenHeroMark::tick() {
    const auto* pay = find<Pay>();
    // The order the levels use to pick the hero they show, so the mark
    // names the hero a level will really start with.
    const auto active =
        pay ? pay->firstActive({HeroKind::Nija, HeroKind::Mharb, HeroKind::NijaPlse, HeroKind::Bnt})
            : std::nullopt;
    for (HeroKind k : kAllHeroes) {
        ObjRef& mark = heroMember(*this, k);
        if (!mark) continue;
        if (active == k)
            mark->show();
        else
            mark->hide();
    }
}

}  // namespace fh
