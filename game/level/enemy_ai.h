#pragma once
// An ordinary enemy's behaviour: face the watched hero, wait until it comes
// within ChasR, then chase it for good and swing when within AttackR.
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

    void start() override;
    void tick() override;

    ObjRef hero;  // the watched hero's object; the field is named after the hero
    float AttackR = 0;
    float Speed = 10;  // 0 once the enemy is dead
    float ChasR = 5;
    float EnmR = 0;  // read by the hero's attack, not by the behaviour
    Ref<SoundSource> audio;

protected:
    template <class T>
    static void bindFor(ClassBinder<T>& b, HeroKind watched);

private:
    void Fi();
    void AttackTarger();
    void Chass();
    void SwingOn();

    HeroKind watched_;
    bool isP = false;  // alerted; never cleared
    Ref<Animator> anim;
    bool isp = false;  // mirrored to face a hero on the right
    float Dis1 = std::numeric_limits<float>::infinity();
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
    b.template field<bool>("isP", &EnemyAI::isP, Access::Private);
    b.template field<float>("AttackR", &EnemyAI::AttackR);
    b.template field<float>("Speed", &EnemyAI::Speed);
    b.template field<float>("ChasR", &EnemyAI::ChasR);
    b.template field<Ref<Animator>>("anim", &EnemyAI::anim, Access::Private);
    b.template field<bool>("isp", &EnemyAI::isp, Access::Private);
    b.template field<float>("EnmR", &EnemyAI::EnmR);
    b.template field<Ref<SoundSource>>("audio", &EnemyAI::audio);
    b.template field<float>("Dis1", &EnemyAI::Dis1, Access::Private);
    b.op("Fi", &EnemyAI::Fi, Access::Private);
    b.op("AttackTarger", &EnemyAI::AttackTarger, Access::Private);
    b.op("Chass", &EnemyAI::Chass, Access::Private);
    b.op("SwingOn", &EnemyAI::SwingOn, Access::Private);
}

}  // namespace fh
