#pragma once
// A spring in the floor: the hero ("Not") who walks or drops onto it is
// thrown straight up, higher than a jump carries, keeping the run's sideways
// speed. The pad's own animation bounces and its sound plays.
#include "platform/animation/animator.h"
#include "platform/audio/sound_source.h"
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace fh {

class JumpPad : public Component {
public:
    static void bind(ClassBinder<JumpPad>& b);
    void start() override;
    void onTrigger(const Contact& c) override;

    // Upward speed given to the hero, units per second. With the game's
    // gravity of 30 a launch of 15 rises 3.75 units (a jump of 12 rises 2.4).
    float launch = 15;

private:
    Ref<Animator> anim_;
    Ref<SoundSource> sound_;
};

}  // namespace fh
