#pragma once
// Spikes that rise out of the floor and sink back in a beat: while they are
// up their trigger (Trap2 on the same object) hurts the hero; while they are
// down it is off and the points sit hidden in the floor (drawn under the
// tiles). Shortly before they rise the tips peek out, so a player can read
// the beat. The points are a child object (`points`) that slides; the
// trigger itself stays in its place and is only switched.
#include "game/level/beat.h"
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace fh {

class Collider;

class TimedSpikes : public Component {
public:
    static void bind(ClassBinder<TimedSpikes>& b);
    void start() override;
    void tick() override;

    float period = 3;    // seconds of one cycle
    float phase = 0;     // seconds of the cycle gone at the start
    float up = 1.2f;     // seconds up at the start of each cycle
    float warn = 0.5f;   // seconds before the rise in which the tips peek out
    float depth = 0.6f;  // units the points sink into the floor
    float peek = 0.15f;  // units of the tips that show while they warn
    float slide = 0.1f;  // seconds a full rise or sink takes
    ObjRef points;       // the picture that slides ("./Points")

private:
    void setArmed(bool on);

    float elapsed_ = 0;
    float raised_ = 1;  // 1 up, 0 sunk
    Vec3 home_{};       // the points' place when up, local to the object
    bool armed_ = true;
};

}  // namespace fh
