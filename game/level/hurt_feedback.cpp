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
    b.op("Hurt", &HurtFeedback::Hurt);
}

void HurtFeedback::start() {
    sprite_ = sibling<SpriteRenderer>();
    anim_ = sibling<Animator>();
}

void HurtFeedback::Hurt() {
    if (sprite_) {
        if (flashLeft_ <= 0) spriteColor_ = sprite_->color;
        sprite_->color = flashColor;
    }
    flashLeft_ = flashSeconds;
    // Only a machine that knows the clip: an undeclared trigger would linger.
    if (anim_ && anim_->hasParam("Hurt")) anim_->setTrigger("Hurt");
    if (sound)
        if (auto* s = sound->get<SoundSource>()) s->play();
    if (bar) {
        if (shakeLeft_ <= 0) barPos_ = bar->localPosition();
        shakeLeft_ = shakeSeconds;
    }
}

void HurtFeedback::tick() {
    float dt = deltaTime();
    if (flashLeft_ > 0) {
        flashLeft_ -= dt;
        if (flashLeft_ <= 0) endFlash();
    }
    if (shakeLeft_ > 0) {
        shakeLeft_ -= dt;
        if (shakeLeft_ <= 0) {
            endShake();
        } else if (bar) {
            float t = shakeSeconds - shakeLeft_;
            float fade = shakeLeft_ / shakeSeconds;
            float dx = shakePixels * fade * std::sin(2 * std::numbers::pi_v<float> * shakeHz * t);
            bar->setLocalPosition({barPos_.x + dx, barPos_.y, barPos_.z});
        }
    }
}

void HurtFeedback::endFlash() {
    flashLeft_ = 0;
    if (sprite_) sprite_->color = spriteColor_;
    // A hit taken in the middle of a swing is not shown once the moment
    // has passed: the clip never starts late.
    if (anim_ && anim_->hasParam("Hurt")) anim_->resetTrigger("Hurt");
}

void HurtFeedback::endShake() {
    shakeLeft_ = 0;
    if (bar) bar->setLocalPosition(barPos_);
}

}  // namespace fh
