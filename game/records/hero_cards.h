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
    ObjRef TextTrueBnt, ImageFalseBnt;                   // Bnt; its owned text never switches

    void IM();
    void IMPlse();
    void IMBnt();
    void IMFal();
    void IMFalPlse();

    // The same switches for callers that end at an unset part (false).
    // Mharb has no card; Bnt's card has no not-owned switch.
    [[nodiscard]] bool showOwned(HeroKind k);
    [[nodiscard]] bool showNotOwned(HeroKind k);
};

}  // namespace fh
