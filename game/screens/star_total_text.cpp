/*
 * Copies the running star total from Njm to a label each tick; if either is absent, the label
 * keeps its text.
 */
#include "game/screens/star_total_text.h"

#include "game/records/star_total.h"
#include "platform/core/text.h"

namespace fh {

void StarTotalText::bind(ClassBinder<StarTotalText>& b) {
    b.field("text", &StarTotalText::text);
}

void StarTotalText::tick() {
    auto* stars = find<Njm>();
    if (!stars || !text) return;
    text->text = floatText(stars->total);
}

}  // namespace fh
