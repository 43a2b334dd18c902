#pragma once
// What the player sees and hears when the hero is hurt: the hurt clip (the
// animation trigger "Hurt"), the hero's sprite tinted for a moment, the hurt
// sound and a shake of the health bar; and the blinking through the grace
// after a blow, in which further blows miss. Presentation only: the health
// component calls Hurt at every damage and blink at the grace, and nothing
// here touches health.
#include "platform/animation/animator.h"
#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/render/drawables.h"

namespace fh {

class HurtFeedback : public Component {
public:
    static void bind(ClassBinder<HurtFeedback>& b);

    void start() override;
    void tick() override;

    // One hit: restarts the tint and the shake, plays the sound once.
    void Hurt();
    // The sprite blinks for `seconds` of scaled time (the hero's grace).
    void blink(float seconds);

    ObjRef sound;                         // an object with the hurt sound source
    ObjRef bar;                           // the health display to shake (a UI object)
    float flashSeconds = 0.3f;            // scaled seconds the sprite stays tinted
    Color flashColor{1, 0.35f, 0.3f, 1};  // the tint while hurt
    float shakeSeconds = 0.35f;           // scaled seconds the bar shakes, dying out
    float shakePixels = 14;               // the shake's reach, in reference pixels
    float shakeHz = 16;                   // sideways swings a second
    float blinkHz = 10;                   // blinks a second through a grace
    float blinkAlpha = 0.25f;             // the sprite's opacity, times its own, when blinked out

private:
    void endFlash();
    void endShake();
    void showSprite();  // the tint for the moment: flash, blink, or the sprite's own

    Ref<SpriteRenderer> sprite_;
    Ref<Animator> anim_;
    Color spriteColor_{1, 1, 1, 1};  // the sprite's own tint, restored after a flash
    Vec3 barPos_{};                  // the bar's own place, restored after a shake
    float flashLeft_ = 0;
    float shakeLeft_ = 0;
    float blinkLeft_ = 0;
    float blinkSeconds_ = 0;  // the length of the running blink
};

}  // namespace fh
