#pragma once
// Shows whether a bought strength upgrade is on: of the card's On and Off
// buttons, the one matching the hero's in-use flag is lit and the other
// dimmed. Read in every tick, so it shows the flag however it was set: by
// these buttons, by a purchase (which switches the upgrade on) or by the
// stored choice of an earlier run.
#include <optional>
#include <string>

#include "game/records/strength_upgrades.h"
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace fh {

class UpgradeLight : public Component {
public:
    static void bind(ClassBinder<UpgradeLight>& b);

    void tick() override;

    Ref<PayStrong> record;                   // holds the in-use flags
    std::string hero;                        // "Mharb", "Nija", "NijaPlse" or "Bnt"
    ObjRef onChoice, offChoice;              // the buttons that switch it on and off
    Color litColor{1, 1, 1, 1};              // the button of the state it is in
    Color dimColor{0.42f, 0.38f, 0.42f, 1};  // the other one

private:
    std::optional<HeroKind> kind_;  // `hero`, looked up once
};

}  // namespace fh
