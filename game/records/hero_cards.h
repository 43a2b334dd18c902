#pragma once
// The hero shop's cards: the owned and not-owned parts of the Nija,
// NijaPlse and Bnt cards.
#include "game/records/hero_kind.h"
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace fh {

class ImgPay : public Component {
public:
    static void bind(ClassBinder<ImgPay>& b);

    ObjRef TextFalse, TextTrue, ImageFalse;              // Nija
    ObjRef TextFalsePlse, TextTruePlse, ImageFalsePlse;  // NijaPlse
    ObjRef TextTrueBnt, ImageFalseBnt;                   // Bnt
    ObjRef TextFalseBnt;                                 // Bnt's price; may be unset

    void IM();
    void IMPlse();
    void IMBnt();
    void IMFal();
    void IMFalPlse();

    // The same switches for callers that end at an unset part (false).
    // Mharb has no card; Bnt's card has no not-owned switch.
    [[nodiscard]] bool showOwned(HeroKind k);
    [[nodiscard]] bool showNotOwned(HeroKind k);
    // Bnt's card once he is owned: `IMBnt` (the image only, which the
    // progress meter also runs for a Bnt not owned), then his price gives
    // way to the owned text, as the other cards do. A card without a price
    // part keeps its texts.
    [[nodiscard]] bool showBntOwned();
};

}  // namespace fh
