/*
 * Three countdowns, for flash, blink and shake, drive the effects: Hurt and blink load them, and
 * tick runs them down by the frame time. Flash and blink share the sprite's colour, so both go
 * through showSprite, which works the colour out afresh from the two countdowns. The sprite's
 * colour and the bar's position are saved when an effect begins from rest and put back when it
 * ends.
 */
#include "game/level/hurt_feedback.h"

#include <cmath>
#include <numbers>

#include "platform/audio/sound_source.h"

namespace fh {

void HurtFeedback::bind(ClassBinder<HurtFeedback>& b) {
    b.field("sound", &HurtFeedback::sound);
    b.field("bar", &HurtFeedback::bar);
    b.field("flashSeconds", &HurtFeedback::flashSeconds);
    b.field("flashColor", &HurtFeedback::flashColor);
    b.field("shakeSeconds", &HurtFeedback::shakeSeconds);
    b.field("shakePixels", &HurtFeedback::shakePixels);
    b.field("shakeHz", &HurtFeedback::shakeHz);
    b.field("blinkHz", &HurtFeedback::blinkHz);
    b.field("blinkAlpha", &HurtFeedback::blinkAlpha);
    b.op("Hurt", &HurtFeedback::Hurt);
}

void HurtFeedback::start() {
    sprite_ = sibling<SpriteRenderer>();
    anim_ = sibling<Animator>();
}

void HurtFeedback::Hurt() {
    // Saved only while neither effect runs; otherwise a second hit during a flash would take the
    // tint for the sprite's own colour and leave it tinted.
    if (sprite_ && flashLeft_ <= 0 && blinkLeft_ <= 0) spriteColor_ = sprite_->color;
    flashLeft_ = flashSeconds;
    showSprite();
    // Only a machine that knows the clip: an undeclared trigger would linger.
    if (anim_ && anim_->hasParam("Hurt")) anim_->setTrigger("Hurt");
    if (sound)
        if (auto* s = sound->get<SoundSource>()) s->play();
    if (bar) {
        // A hit during a shake restarts the time but keeps the saved place, since the bar is off
        // its place by then.
        if (shakeLeft_ <= 0) barPos_ = bar->localPosition();
        shakeLeft_ = shakeSeconds;
    }
}

void HurtFeedback::blink(float seconds) {
    if (seconds <= 0) return;
    if (sprite_ && flashLeft_ <= 0 && blinkLeft_ <= 0) spriteColor_ = sprite_->color;
    blinkLeft_ = seconds;
    blinkSeconds_ = seconds;
    showSprite();
}

void HurtFeedback::showSprite() {
    if (!sprite_) return;
    Color c = flashLeft_ > 0 ? flashColor : spriteColor_;
    if (blinkLeft_ > 0) {
        // Out for the second half of every blink, so it starts seen.
        float t = blinkSeconds_ - blinkLeft_;
        // At 10 blinks a second, t = 0.03 gives 0.3 and the sprite is seen; t = 0.07 gives 0.7 and
        // it is faded.
        if (std::fmod(t * blinkHz, 1.0f) >= 0.5f) c.a *= blinkAlpha;
    }
    sprite_->color = c;
}

void HurtFeedback::tick() {
    float dt = deltaTime();
    if (flashLeft_ > 0) {
        flashLeft_ -= dt;
        if (flashLeft_ <= 0) endFlash();
    }
    if (blinkLeft_ > 0) {
        blinkLeft_ -= dt;
        if (blinkLeft_ <= 0) blinkLeft_ = 0;
        showSprite();
    }
    if (shakeLeft_ > 0) {
        shakeLeft_ -= dt;
        if (shakeLeft_ <= 0) {
            endShake();
        } else if (bar) {
            float t = shakeSeconds - shakeLeft_;
            // With 0.07 of 0.35 seconds left, fade is 0.2, so a reach of 14 has shrunk to 2.8.
            float fade = shakeLeft_ / shakeSeconds;
            float dx = shakePixels * fade * std::sin(2 * std::numbers::pi_v<float> * shakeHz * t);
            bar->setLocalPosition({barPos_.x + dx, barPos_.y, barPos_.z});
        }
    }
}

void HurtFeedback::endFlash() {
    flashLeft_ = 0;
    showSprite();
    // A hit taken in the middle of a swing is not shown once the moment
    // has passed: the clip never starts late.
    if (anim_ && anim_->hasParam("Hurt")) anim_->resetTrigger("Hurt");
}

void HurtFeedback::endShake() {
    shakeLeft_ = 0;
    if (bar) bar->setLocalPosition(barPos_);
}

}  // namespace fh
