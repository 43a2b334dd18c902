#pragma once
// An ordinary enemy's behaviour: face the watched hero, wait until it comes
// within alertRange, then chase it for good and swing when within swingRange.
// One implementation; the four classes (AI, AINija, AINijaPlse, AIBnt) differ
// only in the hero they watch and in AINija's default swing range.
#include <limits>
#include <string_view>

#include "game/records/hero_kind.h"
#include "platform/animation/animator.h"
#include "platform/audio/sound_source.h"
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace fh {

class EnemyAI : public Component {
public:
    explicit EnemyAI(HeroKind watched);
    HeroKind watched() const { return watched_; }
    bool isAlerted() const { return alerted; }

    void start() override;
    void tick() override;
    // As at the start call: its speed back, not yet alerted (a guard let in
    // again after its death).
    void rise();

    ObjRef hero;           // the watched hero's object; the field is named after the hero
    float swingRange = 0;  // "AttackR": swings within it, world units
    float speed = 10;      // "Speed": chase speed, world units per second; 0 once dead
    float alertRange = 5;  // "ChasR": alerted within it, world units
    float reach = 0;       // "EnmR": compared by the hero's attack, not used here
    Ref<SoundSource> audio;

protected:
    template <class T>
    static void bindFor(ClassBinder<T>& b, HeroKind watched);

private:
    // The bound private steps "Fi", "AttackTarger", "Chass", "SwingOn".
    void faceHero();
    void closeIn();  // chase, swing, or both at exactly swingRange
    void chase();
    void swing();

    HeroKind watched_;
    bool alerted = false;  // "isP": the hero came within alertRange; never cleared
    Ref<Animator> anim;
    bool facingRight = false;  // "isp": mirrored to face a hero on the right
    // "Dis1": to the hero in the x-y plane at the last tick, world units.
    float heroDistance = std::numeric_limits<float>::infinity();
    float startSpeed_ = 10;  // speed at the start call
};

template <HeroKind K>
class EnemyAIOf final : public EnemyAI {
public:
    EnemyAIOf() : EnemyAI(K) {}
    static void bind(ClassBinder<EnemyAIOf>& b) { bindFor(b, K); }
};

// The registered class name of the variant that watches hero kind k.
std::string_view enemyAIClassName(HeroKind k);

template <class T>
void EnemyAI::bindFor(ClassBinder<T>& b, HeroKind watched) {
    b.template field<ObjRef>(std::string(heroName(watched)), &EnemyAI::hero);
    b.template field<bool>("isP", &EnemyAI::alerted, Access::Private);
    b.template field<float>("AttackR", &EnemyAI::swingRange);
    b.template field<float>("Speed", &EnemyAI::speed);
    b.template field<float>("ChasR", &EnemyAI::alertRange);
    b.template field<Ref<Animator>>("anim", &EnemyAI::anim, Access::Private);
    b.template field<bool>("isp", &EnemyAI::facingRight, Access::Private);
    b.template field<float>("EnmR", &EnemyAI::reach);
    b.template field<Ref<SoundSource>>("audio", &EnemyAI::audio);
    b.template field<float>("Dis1", &EnemyAI::heroDistance, Access::Private);
    b.op("Fi", &EnemyAI::faceHero, Access::Private);
    b.op("AttackTarger", &EnemyAI::closeIn, Access::Private);
    b.op("Chass", &EnemyAI::chase, Access::Private);
    b.op("SwingOn", &EnemyAI::swing, Access::Private);
}

}  // namespace fh
