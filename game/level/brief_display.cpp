#include "game/level/brief_display.h"

namespace fh {

namespace {
constexpr double kShownSeconds = 2;
}  // namespace

void BriefDisplay::start() {
    if (!shown) return;
    shown->show();
    hideLater();
}

void BriefDisplay::hideLater() {
    // Scaled time: a game paused from the start keeps the hint up.
    run(Sequence().wait(kShownSeconds).then([this] {
        if (shown) shown->hide();
    }));
}

}  // namespace fh
