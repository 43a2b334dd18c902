#include "game/records/potion_counts.h"

#include "game/records/potions.h"
#include "platform/core/text.h"

namespace fh {

void DoaText::bind(ClassBinder<DoaText>& b) {
    b.field("TextGtrh", &DoaText::TextGtrh);
    b.field("TextDm", &DoaText::TextDm);
    b.field("TextShafe", &DoaText::TextShafe);
    b.field("TextDria", &DoaText::TextDria);
    b.field("doa", &DoaText::doa, Access::Private);
    b.field("Gtrrh", &DoaText::Gtrrh);
    b.field("Dmm1", &DoaText::Dmm1);
    b.field("Shfah1", &DoaText::Shfah1);
    b.field("Driaa1", &DoaText::Driaa1);
}

void DoaText::start() {
    doa = find<Doa>();
}

void DoaText::tick() {
    if (!doa) return;
    Gtrrh = doa->Gtrh1;
    Dmm1 = doa->Dm1;
    Shfah1 = doa->Shafe1;
    Driaa1 = doa->Dria1;
    const std::array<std::pair<const Ref<Label>*, float>, 4> shown = {
        {{&TextGtrh, Gtrrh}, {&TextDm, Dmm1}, {&TextShafe, Shfah1}, {&TextDria, Driaa1}}};
    for (auto [label, count] : shown) {
        if (!*label) return;
        (*label)->text = floatText(count);
    }
}

}  // namespace fh
