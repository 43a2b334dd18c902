#pragma once
// The clock of a race, shown on a label: it counts down from `seconds` in
// game time (a pause stops it) and stops when the hero reaches the goal or
// is knocked out.
// It only shows the time: running out changes nothing but its colour, and
// the goal rates the run as in every level.
#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/ui/widgets.h"

namespace fh {

class RaceClock : public Component {
public:
    static void bind(ClassBinder<RaceClock>& b);
    void start() override;
    void tick() override;

    float seconds = 60;             // the time the race gives
    Color late{1, 0.35f, 0.3f, 1};  // the label's colour once the time is out
    float left = 0;                 // seconds still on the clock (0 once out)

    // "0:45.3": minutes, seconds and tenths, rounded up so it reads 0:00.0 only when out.
    static std::string format(float secondsLeft);

private:
    Ref<Label> label_;
    bool stopped_ = false;
};

}  // namespace fh
