#pragma once
// The strength upgrades: per hero a bought flag and an in-use flag.
#include "game/progress/hero_kind.h"
#include "platform/core/component.h"
#include "platform/core/registry.h"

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
};

}  // namespace fh
