/*
 * Switches the parts of the hero shop's cards between their owned and not-owned looks. A table of
 * member pointers tells which parts belong to a hero, so the same two switches serve the different
 * cards. The bound operations run these switches and drop the result, while other callers can stop
 * on false.
 */
#include "game/records/hero_cards.h"

#include "game/records/show_hide.h"

namespace fh {

namespace {

// The parts of one card; a null part is one the card does not switch.
struct Card {
    ObjRef ImgPay::*textFalse;
    ObjRef ImgPay::*textTrue;
    ObjRef ImgPay::*imageFalse;
};

// The cards are static, so the returned pointer stays valid after the call. Mharb gives null,
// which both switches treat as nothing to do and report as true.
const Card* cardOf(HeroKind k) {
    static constexpr Card kNija{&ImgPay::TextFalse, &ImgPay::TextTrue, &ImgPay::ImageFalse};
    static constexpr Card kNijaPlse{&ImgPay::TextFalsePlse, &ImgPay::TextTruePlse,
                                    &ImgPay::ImageFalsePlse};
    static constexpr Card kBnt{nullptr, nullptr, &ImgPay::ImageFalseBnt};
    switch (k) {
        case HeroKind::Nija:
            return &kNija;
        case HeroKind::NijaPlse:
            return &kNijaPlse;
        case HeroKind::Bnt:
            return &kBnt;
        case HeroKind::Mharb:
            break;
    }
    return nullptr;
}

}  // namespace

void ImgPay::bind(ClassBinder<ImgPay>& b) {
    b.field("TextFalse", &ImgPay::TextFalse);
    b.field("TextTrue", &ImgPay::TextTrue);
    b.field("ImageFalse", &ImgPay::ImageFalse);
    b.field("TextFalsePlse", &ImgPay::TextFalsePlse);
    b.field("TextTruePlse", &ImgPay::TextTruePlse);
    b.field("ImageFalsePlse", &ImgPay::ImageFalsePlse);
    b.field("TextTrueBnt", &ImgPay::TextTrueBnt);
    b.field("ImageFalseBnt", &ImgPay::ImageFalseBnt);
    b.field("TextFalseBnt", &ImgPay::TextFalseBnt);
    b.op("IM", &ImgPay::IM);
    b.op("IMPlse", &ImgPay::IMPlse);
    b.op("IMBnt", &ImgPay::IMBnt);
    b.op("IMFal", &ImgPay::IMFal);
    b.op("IMFalPlse", &ImgPay::IMFalPlse);
}

// Stops at the first part that fails, and the parts switched before it stay switched. For Bnt only
// the image is hidden, since both of his text entries are null.
bool ImgPay::showOwned(HeroKind k) {
    const Card* card = cardOf(k);
    if (!card) return true;
    if (card->textFalse && !hideObjects(this->*card->textFalse)) return false;
    if (!hideObjects(this->*card->imageFalse)) return false;
    return !card->textTrue || showObjects(this->*card->textTrue);
}

bool ImgPay::showNotOwned(HeroKind k) {
    const Card* card = cardOf(k);
    // Bnt leaves here with true and his card untouched. The test also keeps the null member
    // pointers of his entry from being used below.
    if (!card || !card->textFalse) return true;
    return showObjects(this->*card->textFalse, this->*card->imageFalse) &&
           hideObjects(this->*card->textTrue);
}

bool ImgPay::showBntOwned() {
    if (!showOwned(HeroKind::Bnt)) return false;
    // The price is tested first because it may be unset; the owned text is then left as it is and
    // the call still succeeds.
    if (!TextFalseBnt) return true;
    TextFalseBnt->hide();
    return showObjects(TextTrueBnt);
}

void ImgPay::IM() {
    (void)showOwned(HeroKind::Nija);
}
void ImgPay::IMPlse() {
    (void)showOwned(HeroKind::NijaPlse);
}
void ImgPay::IMBnt() {
    (void)showOwned(HeroKind::Bnt);
}
void ImgPay::IMFal() {
    (void)showNotOwned(HeroKind::Nija);
}
void ImgPay::IMFalPlse() {
    (void)showNotOwned(HeroKind::NijaPlse);
}

}  // namespace fh
