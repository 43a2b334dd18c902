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

    // Per hero the bought and the in-use flag (2 = yes), bound as
    // "MhStrong"/"Quaa", "NiStrong"/"NQuaa", "NiPStrong"/"NPQuaa", "BnStrong"/"BQuaa".
    float mharbBought = 0, mharbInUse = 0;
    float nijaBought = 0, nijaInUse = 0;
    float nijaPlseBought = 0, nijaPlseInUse = 0;
    float bntBought = 0, bntInUse = 0;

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
