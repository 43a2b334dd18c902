#pragma once
// A stepping stone that fades away and comes back in a beat: it is solid for
// the `on` part of each cycle, growing faint over its last `fade` seconds,
// and then gone (its colliders off, a hero on it falls) until the next
// cycle, when it is back at once. While gone a faint ghost of it stays, so
// a player sees where it will come back.
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace fh {

class FadingStone : public Component {
public:
    static void bind(ClassBinder<FadingStone>& b);
    void start() override;
    void tick() override;

    float period = 4;     // seconds of one cycle
    float phase = 0;      // seconds of the cycle gone at the start
    float on = 2.8f;      // seconds solid at the start of each cycle
    float fade = 0.8f;    // the last seconds of `on` in which it grows faint
    float faint = 0.45f;  // its opacity at the end of the fade
    float ghost = 0.15f;  // its opacity while gone

private:
    void apply(float opacity, bool solid);
    void applyTo(SceneObject& o, float opacity, bool switched);

    float elapsed_ = 0;
    bool solid_ = true;
};

}  // namespace fh
