/*
 * Mirrors the four potion counts of the Doa component into labels. The component is looked up
 * once, in start; each tick then copies its counts and writes them as text, so a bought or drunk
 * potion shows up without either side notifying the other. While the reference is unset, ticks
 * change nothing.
 */
#include "game/records/potion_counts.h"

#include "game/records/potions.h"
#include "platform/core/text.h"

namespace fh {

void DoaText::bind(ClassBinder<DoaText>& b) {
    b.field("TextGtrh", &DoaText::TextGtrh);
    b.field("TextDm", &DoaText::TextDm);
    b.field("TextShafe", &DoaText::TextShafe);
    b.field("TextDria", &DoaText::TextDria);
    b.field("doa", &DoaText::potions, Access::Private);
    b.field("Gtrrh", &DoaText::shownGtrh);
    b.field("Dmm1", &DoaText::shownDm);
    b.field("Shfah1", &DoaText::shownShafe);
    b.field("Driaa1", &DoaText::shownDria);
}

void DoaText::start() {
    potions = find<Doa>();
}

void DoaText::tick() {
    if (!potions) return;
    shownGtrh = potions->Gtrh1;
    shownDm = potions->Dm1;
    shownShafe = potions->Shafe1;
    shownDria = potions->Dria1;
    const std::array<std::pair<const Ref<Label>*, float>, 4> shown = {{{&TextGtrh, shownGtrh},
                                                                       {&TextDm, shownDm},
                                                                       {&TextShafe, shownShafe},
                                                                       {&TextDria, shownDria}}};
    for (auto [label, count] : shown) {
        // An unset label ends the pass: with TextDm unset, TextGtrh is written while TextShafe and
        // TextDria keep their old text, though all four shown fields are already updated.
        if (!*label) return;
        (*label)->text = floatText(count);
    }
}

}  // namespace fh
