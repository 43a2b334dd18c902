#pragma once
// The main menu's welcome: shown over the menu while the start counter
// (stored "Starte3", shared with the hero selection record) is below 4,
// that is at the first three starts.
#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/store/store.h"

namespace fh {

class WelcomePanel : public Component {
public:
    static void bind(ClassBinder<WelcomePanel>& b);

    ObjRef panel;      // "Welcom"
    float starts = 0;  // "Starte3": stored count + 1, stored by every tick

    void start() override;
    void tick() override;

private:
    StoreKey startsKey_{"Starte3"};
};

}  // namespace fh
