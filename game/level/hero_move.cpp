#include "game/level/hero_move.h"

#include "game/level/hero_health.h"
#include "game/records/hero_record.h"
#include "platform/core/engine.h"

namespace fh {

namespace {
// Where Stoppp holds the hero; the test is made in double precision.
constexpr double kStopX = 46.499;
}  // namespace

void PlayerMove::bind(ClassBinder<PlayerMove>& b) {
    b.field("rb", &PlayerMove::rb, Access::Private);
    b.field("anim", &PlayerMove::anim, Access::Private);
    b.field("sr", &PlayerMove::sr, Access::Private);
    b.field("audio", &PlayerMove::audio);
    b.field("Eudio", &PlayerMove::Eudio);
    b.field("EEudio", &PlayerMove::EEudio);
    b.field("MobileEodio", &PlayerMove::MobileEodio);
    b.field("Ad", &PlayerMove::Ad);
    b.field("drg", &PlayerMove::drg);
    b.field("playerSpeed", &PlayerMove::playerSpeed);
    b.field("jumpSpeed", &PlayerMove::jumpSpeed);
    b.field("MinJump", &PlayerMove::MinJump, Access::Private);
    b.field("Lift", &PlayerMove::Lift, Access::Private);
    b.field("Right", &PlayerMove::Right, Access::Private);
    b.field("damage", &PlayerMove::damage, Access::Private);
    b.field("RightSord", &PlayerMove::RightSord, Access::Private);
    b.field("LeftSord", &PlayerMove::LeftSord, Access::Private);
    b.op("MoveHorizontal", &PlayerMove::MoveHorizontal, Access::Private);
    b.op("StopMoveing", &PlayerMove::StopMoveing, Access::Private);
    b.op("jump", &PlayerMove::jump);
    b.op("ctrl", &PlayerMove::ctrl, Access::Private);
    b.op("MobileLift", &PlayerMove::MobileLift);
    b.op("MobileRight", &PlayerMove::MobileRight);
    b.op("MobileStop", &PlayerMove::MobileStop);
    b.op("MobileJump", &PlayerMove::MobileJump);
    b.op("Audio", &PlayerMove::Audio);
    b.op("Eudoi", &PlayerMove::Eudoi);
    b.op("EEudoi", &PlayerMove::EEudoi);
    b.op("A", &PlayerMove::A);
    b.op("SordAttack", &PlayerMove::SordAttack, Access::Private);
    b.op("SordStopAttack", &PlayerMove::SordStopAttack, Access::Private);
    b.op("Stoppp", &PlayerMove::Stoppp);
}

void PlayerMove::start() {
    rb = sibling<Body>();
    anim = sibling<Animator>();
    sr = sibling<SpriteRenderer>();
    audio = sibling<SoundSource>();
    Eudio = find<SoundSource>();
    if (!MobileEodio) return;
    EEudio = MobileEodio->get<SoundSource>();
    if (!drg) return;
    Ad = drg->get<SoundSource>();
}

void PlayerMove::tick() {
    if (!ready()) return;
    float axis = engine().input().horizontal();
    if (axis != 0)
        MoveHorizontal(axis);
    else
        StopMoveing();
    jump();
    // After the keyboard, so a held touch button wins within the tick.
    ctrl();
}

void PlayerMove::MoveHorizontal(float playerMove) {
    if (!ready()) return;
    rb->setVelocity({playerSpeed * playerMove, rb->velocity().y});
    anim->setInt("State", 1);
    if (playerMove < 0) sr->flipX = true;
    if (playerMove > 0) sr->flipX = false;
}

void PlayerMove::StopMoveing() {
    if (!ready()) return;
    rb->setVelocity({0, rb->velocity().y});
    anim->setInt("State", 0);
}

void PlayerMove::jump() {
    if (!ready()) return;
    if (engine().input().jumpHeld() && !MinJump) {
        rb->setVelocity({0, jumpSpeed});
        MinJump = true;
        anim->setBool("jump", true);
        anim->setInt("State", 2);
        return;
    }
    releaseLatchOnGround();
}

void PlayerMove::releaseLatchOnGround() {
    // Standing still vertically is not enough: with gravity 30 at 60 steps a
    // second a jump of 12 reads exactly 0 at its top, and a roof pressed from
    // below stops the hero too. Either would re-arm a held jump in the air.
    if (rb->velocity().y != 0 || !rb->standing()) return;
    MinJump = false;
    anim->setBool("jump", false);
}

void PlayerMove::ctrl() {
    // The touch drive is playerSpeed itself, not a unit axis.
    if (Right) MoveHorizontal(playerSpeed);
    if (Lift) MoveHorizontal(-playerSpeed);
}

void PlayerMove::MobileLift() {
    if (timeScale() != 0) Lift = true;
}

void PlayerMove::MobileRight() {
    if (timeScale() != 0) Right = true;
}

void PlayerMove::MobileStop() {
    Lift = false;
    Right = false;
    StopMoveing();
}

void PlayerMove::MobileJump() {
    if (timeScale() == 0 || !ready()) return;
    if (!MinJump) {
        rb->setVelocity({0, jumpSpeed});
        MinJump = true;
        anim->setBool("jump", true);
        anim->setInt("State", 2);
    }
    releaseLatchOnGround();
}

void PlayerMove::Audio() {
    if (audio) audio->play();
}
void PlayerMove::Eudoi() {
    if (Eudio) Eudio->play();
}
void PlayerMove::EEudoi() {
    if (EEudio) EEudio->play();
}
void PlayerMove::A() {
    if (Ad) Ad->play();
}

SceneObject* PlayerMove::facingSword() const {
    if (!sr) return nullptr;
    // A mirrored sprite faces left and swings the right-hand hit object.
    return sr->flipX ? RightSord.get() : LeftSord.get();
}

void PlayerMove::SordAttack() {
    if (auto* sword = facingSword()) sword->show();
}

void PlayerMove::SordStopAttack() {
    if (auto* sword = facingSword()) sword->hide();
}

void PlayerMove::Stoppp() {
    Vec3 p = object().position();
    if (static_cast<double>(p.x) >= kStopX)
        object().setPosition({static_cast<float>(kStopX), p.y, 0.0f});
}

void PlayerMove::onCollision(const Contact& c) {
    if (c.tag != "Trap") return;
    log("playeeeer");
    if (!damageActiveHero(*this, damage)) return;
    log("Damage");
}

}  // namespace fh
