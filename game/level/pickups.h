#pragma once
// Pick-ups: coins (+1) and treasure chests (+30) for the coin bank and the
// run's coin count, and the scene's marker of an opened chest.
#include "platform/animation/animator.h"
#include "platform/audio/sound_source.h"
#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/store/store.h"

namespace fh {

class Coin : public Component {
public:
    static void bind(ClassBinder<Coin>& b);
    void start() override;
    void onTrigger(const Contact& c) override;

private:
    Ref<Animator> anim;
    Ref<SoundSource> sound;
    bool taken_ = false;  // paid once; the object goes a moment later
};

// A chest. Cnzyy opens on a trigger contact and, once any chest has ever
// been opened, hides itself for good; Cnzz opens on a solid collision.
class Chest : public Component {
public:
    enum class Kind { Trigger, Solid };
    explicit Chest(Kind kind) : kind_(kind) {}
    static void bind(ClassBinder<Chest>& b);

    void start() override;
    void tick() override;
    void onTrigger(const Contact& c) override;
    void onCollision(const Contact& c) override;

    float everOpened = 0;  // "CnsCoin1": 2 once a chest has been opened, in any level, ever
    ObjRef hideOnOpen;     // "CnzGam": hidden when the chest opens
    float openedMark = 0;  // "Cnz": 2 once this chest was opened in this run

private:
    void open();
    void markOpened();  // "Plays": the opening record

    Kind kind_;
    Ref<Animator> anim;
    Ref<SoundSource> sound;
    bool openedThisRun = false;  // "CnzTrue"
    StoreKey openedKey_{"CnsCoin1"};
    StoreKey cnzKey_{"Cnz"};
};

// Set to 2 by any chest of the scene when it opens; read by the level goal.
class TaikdCnz : public Component {
public:
    static void bind(ClassBinder<TaikdCnz>& b) { b.field("Cnz", &TaikdCnz::openedMark); }
    float openedMark = 0;  // "Cnz"
};

}  // namespace fh
