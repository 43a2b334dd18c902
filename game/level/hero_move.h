#pragma once
// The hero's movement: keyboard and touch running and jumping, facing, the
// animation state, sound hooks, the sword hit objects of a swing, and the
// hero's own collisions with trap objects.
#include "platform/animation/animator.h"
#include "platform/audio/sound_source.h"
#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/physics/body.h"
#include "platform/render/drawables.h"

namespace fh {

class PlayerMove : public Component {
public:
    static void bind(ClassBinder<PlayerMove>& b);

    void start() override;
    void tick() override;
    void onCollision(const Contact& c) override;

    void jump();  // the keyboard jump step
    // Touch buttons: press left / right (ignored while paused), release, jump.
    void MobileLift();
    void MobileRight();
    void MobileStop();
    void MobileJump();
    // Sound hooks bound to controls and animation events.
    void Audio();
    void Eudoi();
    void EEudoi();
    void A();
    // Keeps the hero from running past the end of the level where it is bound.
    void Stoppp();

    Ref<SoundSource> audio, Eudio, EEudio;
    ObjRef MobileEodio;
    Ref<SoundSource> Ad;
    ObjRef drg;
    float playerSpeed = 0;  // run speed multiplier; 0 stops the hero
    float jumpSpeed = 0;

private:
    void MoveHorizontal(float playerMove);
    void StopMoveing();
    void ctrl();
    // Both jump steps: the latch re-arms once the hero stands on something.
    void releaseLatchOnGround();
    // Called by the sword-swing animation: the hit object on the facing side.
    void SordAttack();
    void SordStopAttack();
    SceneObject* facingSword() const;
    bool ready() const { return rb && anim && sr; }

    Ref<Body> rb;
    Ref<Animator> anim;
    Ref<SpriteRenderer> sr;
    bool MinJump = false;              // jump latch, released when standing on ground
    bool Lift = false, Right = false;  // touch buttons held
    float damage = 100;                // health taken by a collision with a trap object
    ObjRef RightSord, LeftSord;
};

}  // namespace fh
