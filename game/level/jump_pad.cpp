/*
 * On contact with an object tagged "Not" that has a Body, replaces its vertical speed with launch,
 * whatever it was, then sets off the pad's animation and sound if start found them.
 */
#include "game/level/jump_pad.h"

#include "platform/physics/body.h"

namespace fh {

void JumpPad::bind(ClassBinder<JumpPad>& b) {
    b.field("launch", &JumpPad::launch);
}

void JumpPad::start() {
    anim_ = sibling<Animator>();
    sound_ = sibling<SoundSource>();
}

void JumpPad::onTrigger(const Contact& c) {
    if (c.tag != "Not" || !c.other) return;
    auto* body = c.other->get<Body>();
    if (!body) return;
    body->setVelocity({body->velocity().x, launch});
    if (anim_) anim_->setTrigger("Bounce");
    if (sound_) sound_->play();
}

}  // namespace fh
