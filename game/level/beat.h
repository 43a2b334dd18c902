#pragma once
// The shared clock of the hazards that come and go in a beat (timed spikes,
// fading stones, lightning): each cycle of `period` seconds opens with the
// hazard's `on` part, and `phase` shifts a hazard's cycle against its
// neighbours so that rows of them run in turn.
#include <cmath>

namespace fh {

struct Beat {
    float period = 3;  // seconds of one whole cycle
    float phase = 0;   // seconds of the cycle already gone at the level's start
    float on = 1.5f;   // seconds at the cycle's start in which the hazard is there

    // Seconds into the cycle at `elapsed` seconds of level time.
    float at(float elapsed) const {
        if (period <= 0) return 0;
        float t = std::fmod(elapsed + phase, period);
        return t < 0 ? t + period : t;
    }
    bool isOn(float elapsed) const { return at(elapsed) < on; }
    // Seconds until the next `on` part opens (0 while it is open).
    float untilOn(float elapsed) const { return isOn(elapsed) ? 0 : period - at(elapsed); }
    // Seconds until the `on` part closes (0 while it is closed).
    float untilOff(float elapsed) const { return isOn(elapsed) ? on - at(elapsed) : 0; }
};

}  // namespace fh
