#include "game/level/hero_move.h"

#include "game/level/contact_tags.h"
#include "game/level/hero_health.h"
#include "game/records/hero_record.h"
#include "platform/core/engine.h"

namespace fh {

namespace {
// Where Stoppp holds the hero, world units; the test is made in
// double precision.
constexpr double kStopX = 46.499;
}  // namespace

void PlayerMove::bind(ClassBinder<PlayerMove>& b) {
    b.field("rb", &PlayerMove::body, Access::Private);
    b.field("anim", &PlayerMove::anim, Access::Private);
    b.field("sr", &PlayerMove::sprite, Access::Private);
    b.field("audio", &PlayerMove::ownSound);
    b.field("Eudio", &PlayerMove::sceneSound);
    b.field("EEudio", &PlayerMove::jumpSound);
    b.field("MobileEodio", &PlayerMove::jumpSoundObject);
    b.field("Ad", &PlayerMove::landSound);
    b.field("drg", &PlayerMove::landSoundObject);
    b.field("playerSpeed", &PlayerMove::playerSpeed);
    b.field("jumpSpeed", &PlayerMove::jumpSpeed);
    b.field("MinJump", &PlayerMove::jumpLatched, Access::Private);
    b.field("Lift", &PlayerMove::touchLeftHeld, Access::Private);
    b.field("Right", &PlayerMove::touchRightHeld, Access::Private);
    b.field("damage", &PlayerMove::trapDamage, Access::Private);
    b.field("RightSord", &PlayerMove::rightSword, Access::Private);
    b.field("LeftSord", &PlayerMove::leftSword, Access::Private);
    b.op("MoveHorizontal", &PlayerMove::MoveHorizontal, Access::Private);
    b.op("StopMoveing", &PlayerMove::StopMoveing, Access::Private);
    b.op("jump", &PlayerMove::jump);
    b.op("ctrl", &PlayerMove::ctrl, Access::Private);
    b.op("MobileLift", &PlayerMove::MobileLift);
    b.op("MobileRight", &PlayerMove::MobileRight);
    b.op("MobileStop", &PlayerMove::MobileStop);
    b.op("MobileJump", &PlayerMove::MobileJump);
    b.op("Audio", &PlayerMove::playOwnSound);
    b.op("Eudoi", &PlayerMove::playSceneSound);
    b.op("EEudoi", &PlayerMove::playJumpSound);
    b.op("A", &PlayerMove::playLandSound);
    b.op("SordAttack", &PlayerMove::showSword, Access::Private);
    b.op("SordStopAttack", &PlayerMove::hideSword, Access::Private);
    b.op("Stoppp", &PlayerMove::Stoppp);
}

void PlayerMove::start() {
    body = sibling<Body>();
    anim = sibling<Animator>();
    sprite = sibling<SpriteRenderer>();
    ownSound = sibling<SoundSource>();
    sceneSound = find<SoundSource>();
    if (!jumpSoundObject) return;
    jumpSound = jumpSoundObject->get<SoundSource>();
    if (!landSoundObject) return;
    landSound = landSoundObject->get<SoundSource>();
}

void PlayerMove::tick() {
    if (!ready()) return;
    // The keyboard's run, its jump, then the touch drive, worked out on one
    // velocity and written once: a held touch button wins within the tick,
    // over the keyboard and over the jump's stop of the run.
    Vec2 v = body->velocity();
    float axis = engine().input().horizontal();
    v = axis != 0 ? run(v, axis) : standStill(v);
    // A jump pressed in the pause menu is not kept for the resume (the touch
    // jump ignores a stopped time the same way).
    bool jumpAsked = engine().input().jumpHeld() && timeScale() != 0;
    if (auto launch = jumpStep(v, jumpAsked, JumpInput::Keyboard)) v = *launch;
    if (touchRightHeld) v = run(v, playerSpeed);
    if (touchLeftHeld) v = run(v, -playerSpeed);
    body->setVelocity(v);
}

Vec2 PlayerMove::run(Vec2 velocity, float drive) {
    anim->setInt("State", 1);
    if (drive < 0) sprite->flipX = true;
    if (drive > 0) sprite->flipX = false;
    return {playerSpeed * drive, velocity.y};
}

Vec2 PlayerMove::standStill(Vec2 velocity) {
    anim->setInt("State", 0);
    return {0, velocity.y};
}

std::optional<Vec2> PlayerMove::jumpStep(Vec2 velocity, bool asked, JumpInput input) {
    std::optional<Vec2> launch;
    if (asked && !jumpLatched) {
        // The run stops: a jump goes straight up unless a touch drive follows.
        launch = Vec2{0, jumpSpeed};
        jumpLatched = true;
        anim->setBool("jump", true);
        anim->setInt("State", 2);
        if (input == JumpInput::Keyboard) return launch;
    }
    releaseLatchOnGround(launch.value_or(velocity));
    return launch;
}

void PlayerMove::releaseLatchOnGround(Vec2 velocity) {
    // Standing still vertically is not enough: with gravity 30 at 60 steps a
    // second a jump of 12 reads exactly 0 at its top, and a roof pressed from
    // below stops the hero too. Either would re-arm a held jump in the air.
    if (velocity.y != 0 || !body->standing()) return;
    jumpLatched = false;
    anim->setBool("jump", false);
}

void PlayerMove::MoveHorizontal(float drive) {
    if (!ready()) return;
    body->setVelocity(run(body->velocity(), drive));
}

void PlayerMove::StopMoveing() {
    if (!ready()) return;
    body->setVelocity(standStill(body->velocity()));
}

void PlayerMove::jump() {
    if (!ready()) return;
    if (auto launch = jumpStep(body->velocity(), engine().input().jumpHeld(), JumpInput::Keyboard))
        body->setVelocity(*launch);
}

void PlayerMove::ctrl() {
    if (touchRightHeld) MoveHorizontal(playerSpeed);
    if (touchLeftHeld) MoveHorizontal(-playerSpeed);
}

void PlayerMove::MobileLift() {
    if (timeScale() != 0) touchLeftHeld = true;
}

void PlayerMove::MobileRight() {
    if (timeScale() != 0) touchRightHeld = true;
}

void PlayerMove::MobileStop() {
    touchLeftHeld = false;
    touchRightHeld = false;
    StopMoveing();
}

void PlayerMove::MobileJump() {
    if (timeScale() == 0 || !ready()) return;
    if (auto launch = jumpStep(body->velocity(), true, JumpInput::Touch))
        body->setVelocity(*launch);
}

void PlayerMove::playOwnSound() {
    if (ownSound) ownSound->play();
}
void PlayerMove::playSceneSound() {
    if (sceneSound) sceneSound->play();
}
void PlayerMove::playJumpSound() {
    if (jumpSound) jumpSound->play();
}
void PlayerMove::playLandSound() {
    if (landSound) landSound->play();
}

SceneObject* PlayerMove::facingSword() const {
    if (!sprite) return nullptr;
    // A mirrored sprite faces left and swings the right-hand hit object.
    return sprite->flipX ? rightSword.get() : leftSword.get();
}

void PlayerMove::showSword() {
    if (auto* sword = facingSword()) sword->show();
}

void PlayerMove::hideSword() {
    if (auto* sword = facingSword()) sword->hide();
}

void PlayerMove::Stoppp() {
    Vec3 p = object().position();
    if (static_cast<double>(p.x) >= kStopX)
        object().setPosition({static_cast<float>(kStopX), p.y, 0.0f});
}

void PlayerMove::onCollision(const Contact& c) {
    if (c.tag != kTrapTag) return;
    log("playeeeer");
    if (!damageActiveHero(*this, trapDamage)) return;
    log("Damage");
}

}  // namespace fh
