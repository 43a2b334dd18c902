/*
 * Switches the strength-upgrade cards to their bought look. One private helper holds the order of
 * the steps, a showBought method per hero hands it that hero's parts, and the bound operations
 * call these methods and drop the result. The upgrade component calls the same methods through its
 * own table and does use the result, to end its pass. Nothing here turns a card back or checks
 * that the upgrade is bought; that is up to the caller.
 */
#include "game/records/strength_cards.h"

#include "game/records/show_hide.h"

namespace fh {

void ImPayStrong::bind(ClassBinder<ImPayStrong>& b) {
    b.field("ImMharbFalse", &ImPayStrong::ImMharbFalse);
    b.field("TextMharbFalse", &ImPayStrong::TextMharbFalse);
    b.field("TextMharbTrue", &ImPayStrong::TextMharbTrue);
    b.field("BMharbTrue", &ImPayStrong::BMharbTrue);
    b.field("ImNijaFalse", &ImPayStrong::ImNijaFalse);
    b.field("TextNijaFalse", &ImPayStrong::TextNijaFalse);
    b.field("TextNijaTrue", &ImPayStrong::TextNijaTrue);
    b.field("BNijaTrue", &ImPayStrong::BNijaTrue);
    b.field("ImNijaPFalse", &ImPayStrong::ImNijaPFalse);
    b.field("TextNijaPFalse", &ImPayStrong::TextNijaPFalse);
    b.field("TextNijaPTrue", &ImPayStrong::TextNijaPTrue);
    b.field("BNijaPTrue", &ImPayStrong::BNijaPTrue);
    b.field("ImBntFalse", &ImPayStrong::ImBntFalse);
    b.field("TextBntFalse", &ImPayStrong::TextBntFalse);
    b.field("TextBntTrue", &ImPayStrong::TextBntTrue);
    b.field("BBntTrue", &ImPayStrong::BBntTrue);
    b.op("ImMhrbStrong", &ImPayStrong::ImMhrbStrong);
    b.op("ImNijaStrong", &ImPayStrong::ImNijaStrong);
    b.op("ImNijaPStrong", &ImPayStrong::ImNijaPStrong);
    b.op("ImBntStrong", &ImPayStrong::ImBntStrong);
}

// Hides the not-bought parts before showing the bought ones, and stops at the first unset
// reference. With textTrue unset, image and textFalse are already hidden, button is not shown, and
// the result is false.
bool ImPayStrong::showBought(const ObjRef& image, const ObjRef& textFalse, const ObjRef& textTrue,
                             const ObjRef& button) {
    return hideObjects(image, textFalse) && showObjects(textTrue, button);
}

bool ImPayStrong::showBoughtMharb() {
    return showBought(ImMharbFalse, TextMharbFalse, TextMharbTrue, BMharbTrue);
}
bool ImPayStrong::showBoughtNija() {
    return showBought(ImNijaFalse, TextNijaFalse, TextNijaTrue, BNijaTrue);
}
bool ImPayStrong::showBoughtNijaPlse() {
    return showBought(ImNijaPFalse, TextNijaPFalse, TextNijaPTrue, BNijaPTrue);
}
bool ImPayStrong::showBoughtBnt() {
    return showBought(ImBntFalse, TextBntFalse, TextBntTrue, BBntTrue);
}

void ImPayStrong::ImMhrbStrong() {
    (void)showBoughtMharb();
}
void ImPayStrong::ImNijaStrong() {
    (void)showBoughtNija();
}
void ImPayStrong::ImNijaPStrong() {
    (void)showBoughtNijaPlse();
}
void ImPayStrong::ImBntStrong() {
    (void)showBoughtBnt();
}

}  // namespace fh
