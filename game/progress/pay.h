#pragma once
// The hero selection record: which hero is active, which are owned, the
// start counter and the first-run welcome; the hero shop's operations.
#include <optional>

#include "game/progress/hero_kind.h"
#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/store/store.h"

namespace fh {

class BankMny;

class Pay : public Component {
public:
    static void bind(ClassBinder<Pay>& b);

    ObjRef NverMny;                                    // the not-enough-money panel
    ObjRef Welcm;                                      // the welcome panel
    ObjRef cntrol;                                     // the controls panel shown with the welcome
    float Coin = 0;                                    // the bank's balance as of the last tick
    float Nija = 0, Bnt = 0, NijaPlse = 0, Mharb = 0;  // active flags (2 = active)
    float NijaB = 0, BntB = 0, NijaPlseB = 0;          // owned flags (2 = owned)
    float Starte3 = 0;                                 // start counter of this scene

    // The active flag of a hero kind.
    float activeFlag(HeroKind k) const;
    // The first hero, in the given order, whose active flag holds 2.
    std::optional<HeroKind> firstActive(std::initializer_list<HeroKind> order) const;

protected:
    Ref<BankMny> CoinMny;
    bool mdreMny = false;  // the welcome gift is due at the next tick
};

}  // namespace fh
