/*
 * Drives spikes on a repeating beat: each tick asks Beat whether they are out, slides the points
 * towards the matching height and switches the colliders when the answer changes. raised_ runs
 * from 0, sunk by depth, to 1, at the home position.
 */
#include "game/level/timed_spikes.h"

#include <algorithm>

#include "platform/core/object.h"
#include "platform/physics/body.h"

namespace fh {

void TimedSpikes::bind(ClassBinder<TimedSpikes>& b) {
    b.field("period", &TimedSpikes::period);
    b.field("phase", &TimedSpikes::phase);
    b.field("up", &TimedSpikes::up);
    b.field("warn", &TimedSpikes::warn);
    b.field("depth", &TimedSpikes::depth);
    b.field("peek", &TimedSpikes::peek);
    b.field("slide", &TimedSpikes::slide);
    b.field("points", &TimedSpikes::points);
    b.field("elapsed", &TimedSpikes::elapsed_, Access::Private);
}

void TimedSpikes::start() {
    if (points) home_ = points->localPosition();
    Beat beat{period, phase, up};
    raised_ = beat.isOn(0) ? 1.0f : 0.0f;
    setArmed(beat.isOn(0));
}

void TimedSpikes::setArmed(bool on) {
    armed_ = on;
    for (auto& c : object().components())
        if (dynamic_cast<Collider*>(c.get())) c->setEnabled(on);
}

void TimedSpikes::tick() {
    float dt = deltaTime();
    elapsed_ += dt;
    Beat beat{period, phase, up};
    bool on = beat.isOn(elapsed_);
    float target = on ? 1.0f : 0.0f;
    // Shortly before the beat the points show by peek: with peek 0.1 and depth 0.5 the target is
    // 0.2, which leaves them 0.4 below home.
    if (!on && beat.untilOn(elapsed_) <= warn && depth > 0) target = peek / depth;
    float step = slide > 0 ? dt / slide : 1.0f;
    raised_ =
        raised_ < target ? std::min(target, raised_ + step) : std::max(target, raised_ - step);
    // The colliders follow the beat, not the slide, so they switch at once even while the points
    // are still moving.
    if (on != armed_) setArmed(on);
    if (SceneObject* p = points.get())
        p->setLocalPosition({home_.x, home_.y - depth * (1 - raised_), home_.z});
}

}  // namespace fh
