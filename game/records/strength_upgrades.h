#pragma once
// The strength upgrades: per hero a bought flag and an in-use flag.
#include <array>

#include "game/records/hero_kind.h"
#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/store/store.h"

namespace fh {

class PayStrong : public Component {
public:
    static void bind(ClassBinder<PayStrong>& b);

    float MhStrong = 0, Quaa = 0;     // Mharb: bought, in use
    float NiStrong = 0, NQuaa = 0;    // Nija
    float NiPStrong = 0, NPQuaa = 0;  // NijaPlse
    float BnStrong = 0, BQuaa = 0;    // Bnt

    // The in-use flag of a hero's upgrade.
    float inUse(HeroKind k) const;

    void start() override;
    void tick() override;

private:
    template <HeroKind K>
    void buyOrSwitchOn();
    template <HeroKind K>
    void switchOff();
    void iff();
    [[nodiscard]] bool refreshCards();

    // In field order: bought and in-use key of each hero.
    std::array<StoreKey, 8> keys_{StoreKey{"MhStrong"}, StoreKey{"Quaa"},      StoreKey{"NiStrong"},
                                  StoreKey{"NQuaa"},    StoreKey{"NiPStrong"}, StoreKey{"NPQuaa"},
                                  StoreKey{"BnStrong"}, StoreKey{"BQuaa"}};
    StoreKey coinKey_{"Coin"};
};

}  // namespace fh
