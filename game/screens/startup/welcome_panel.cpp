#include "game/screens/startup/welcome_panel.h"

#include "game/records/show_hide.h"
#include "game/screens/menu_panels.h"

namespace fh {

namespace {
constexpr float kWelcomeBelow = 4;
}  // namespace

void WelcomePanel::bind(ClassBinder<WelcomePanel>& b) {
    b.field("Welcom", &WelcomePanel::panel);
    b.field("Starte3", &WelcomePanel::starts);
}

void WelcomePanel::start() {
    // Pay computes the same count in its own start call, so the two agree
    // whichever ticks first.
    starts = store().getFloat(startsKey_) + 1;
    if (starts >= kWelcomeBelow) return;
    if (!showObjects(panel)) return;
    auto* menu = find<MobileLevele>();
    if (!menu) return;
    (void)menu->coverMenu();
}

void WelcomePanel::tick() {
    store().setFloat(startsKey_, starts);
}

}  // namespace fh
