/*
 * Turns keyboard, controller and touch input into a body velocity in each tick, then passes the
 * result to the sprite, the animator and the speed widgets. The touch operations only leave a
 * drive or a jump request behind, which the next tick reads.
 */
#include "game/sandbox/sandbox_hero.h"

#include <cmath>
#include <cstdio>

#include "platform/animation/animator.h"
#include "platform/core/engine.h"
#include "platform/physics/body.h"
#include "platform/render/drawables.h"

namespace fh {

void SandboxHero::bind(ClassBinder<SandboxHero>& b) {
    b.field("runSpeed", &SandboxHero::runSpeed);
    b.field("jumpSpeed", &SandboxHero::jumpSpeed);
    b.field("jumpSound", &SandboxHero::jumpSound);
    b.field("speedLabel", &SandboxHero::speedLabel);
    b.field("speedSlider", &SandboxHero::speedSlider);
    b.op("holdLeft", &SandboxHero::holdLeft);
    b.op("holdRight", &SandboxHero::holdRight);
    b.op("releaseMove", &SandboxHero::releaseMove);
    b.op("jump", &SandboxHero::jump);
}

void SandboxHero::start() {
    body_ = sibling<Body>();
}

void SandboxHero::tick() {
    if (!body_) return;
    const InputState& in = engine().input();
    // A held touch button wins over the axis; after releaseMove the axis drives again.
    float drive = touchDrive_ != 0 ? touchDrive_ : in.horizontal();
    Vec2 v = body_->velocity();
    v.x = drive * runSpeed;
    // Standing on something: the physics reports exactly 0 vertical speed.
    bool grounded = v.y == 0;
    if ((in.jumpHeld() || jumpRequested_) && grounded) {
        v.y = jumpSpeed;
        if (auto* s = jumpSound.get()) s->play();
    }
    // Cleared even when no jump followed, so a tap in mid-air is dropped, not saved for the
    // landing.
    jumpRequested_ = false;
    body_->setVelocity(v);
    if (auto* sprite = sibling<SpriteRenderer>(); sprite && drive != 0) sprite->flipX = drive < 0;
    if (auto* anim = sibling<Animator>()) {
        anim->setBool("run", drive != 0);
        // On the take-off tick grounded is still true, but v.y is already jumpSpeed, so the
        // animation starts at once.
        anim->setBool("jump", !grounded || v.y != 0);
    }
    float speed = std::fabs(v.x);
    if (auto* label = speedLabel.get()) {
        char text[32];
        std::snprintf(text, sizeof text, "Speed %.1f", speed);
        label->text = text;
    }
    if (auto* slider = speedSlider.get()) slider->value = speed;
}

void registerSandbox(Registry& r) {
    r.add<SandboxHero>("SandboxHero");
}

}  // namespace fh
