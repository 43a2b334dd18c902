#pragma once
// The hero's movement: keyboard and touch running and jumping, facing, the
// animation state, sound hooks, the sword hit objects of a swing, and the
// hero's own collisions with trap objects.
#include <optional>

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

    void jump();  // the keyboard jump step ("jump")
    // Touch buttons: press left ("Lift") / right (ignored while paused),
    // release, jump.
    void MobileLift();
    void MobileRight();
    void MobileStop();
    void MobileJump();
    // Sound hooks bound to controls and animation events ("Audio", "Eudoi",
    // "EEudoi", "A"): each plays its source once from the start.
    void playOwnSound();
    void playSceneSound();
    void playJumpSound();
    void playLandSound();
    // Keeps the hero from running past the end of the level where it is bound.
    void Stoppp();
    // Stops the hero where it stands, for good: it runs no more (the goal
    // reached, the hero dead). Jumps keep their own speed.
    void stop() { playerSpeed = 0; }

    Ref<SoundSource> ownSound;    // "audio": on the hero's own object
    Ref<SoundSource> sceneSound;  // "Eudio": the first live sound source of the scene
    Ref<SoundSource> jumpSound;   // "EEudio": the one on jumpSoundObject
    ObjRef jumpSoundObject;       // "MobileEodio" (the scenes give it the jump sound)
    Ref<SoundSource> landSound;   // "Ad": the one on landSoundObject
    ObjRef landSoundObject;       // "drg" (the scenes give it the landing sound)
    // Run speed at a full keyboard axis, world units per second; the touch
    // buttons drive with playerSpeed itself, so touch runs at its square.
    // 0 stops the hero.
    float playerSpeed = 0;
    float jumpSpeed = 0;  // upward speed a jump starts with, world units per second

private:
    enum class JumpInput { Keyboard, Touch };

    // The run step with a drive (the keyboard axis, or ±playerSpeed by
    // touch): the velocity to write, the state and the facing set.
    Vec2 run(Vec2 velocity, float drive);
    Vec2 standStill(Vec2 velocity);  // no drive: no run speed, state 0
    // The jump step of both inputs: a jump asked while the latch is free
    // launches the hero (the velocity to write); otherwise the latch re-arms
    // once the hero stands on something. A touch jump also checks right
    // after its launch, which re-arms it at once only with no jump speed.
    std::optional<Vec2> jumpStep(Vec2 velocity, bool asked, JumpInput input);
    // The latch re-arms only when the hero stands on something and its
    // vertical speed is 0.
    void releaseLatchOnGround(Vec2 velocity);
    // The bound private operations "MoveHorizontal", "StopMoveing" and
    // "ctrl", each writing the velocity itself.
    void MoveHorizontal(float drive);
    void StopMoveing();
    void ctrl();
    // Called by the sword-swing animation ("SordAttack", "SordStopAttack"):
    // the hit object on the facing side.
    void showSword();
    void hideSword();
    SceneObject* facingSword() const;
    bool ready() const { return body && anim && sprite; }

    Ref<Body> body;                // "rb"
    Ref<Animator> anim;            // "anim"
    Ref<SpriteRenderer> sprite;    // "sr"
    bool jumpLatched = false;      // "MinJump": a jump has started; released on the ground
    bool touchLeftHeld = false;    // "Lift"
    bool touchRightHeld = false;   // "Right"
    float trapDamage = 100;        // "damage": health taken by a collision with a trap object
    ObjRef rightSword, leftSword;  // "RightSord", "LeftSord": the sword hit objects
};

}  // namespace fh
