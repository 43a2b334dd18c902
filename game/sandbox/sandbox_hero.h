#pragma once
// The sandbox's stand-in hero, made only of platform parts: it runs and
// jumps under the keyboard, a controller and touch buttons, so the platform
// can be tried before any game component exists.
#include "platform/audio/sound_source.h"
#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/ui/widgets.h"

namespace fh {

class Body;

class SandboxHero : public Component {
public:
    static void bind(ClassBinder<SandboxHero>& b);

    float runSpeed = 6;    // world units per second
    float jumpSpeed = 13;  // world units per second, upward
    Ref<SoundSource> jumpSound;
    Ref<Label> speedLabel;  // shows the running speed
    Ref<Slider> speedSlider;

    void start() override;
    void tick() override;

    // Touch buttons: hold to run, tap to jump.
    void holdLeft() { touchDrive_ = -1; }
    void holdRight() { touchDrive_ = 1; }
    void releaseMove() { touchDrive_ = 0; }
    void jump() { jumpRequested_ = true; }

private:
    Body* body_ = nullptr;
    float touchDrive_ = 0;
    bool jumpRequested_ = false;
};

void registerSandbox(Registry& r);

}  // namespace fh
