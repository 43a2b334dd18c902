#pragma once
// The health of one hero kind. One implementation, registered four times
// (PlayerHealth, PlayerNijaHealth, PlayerNijaPlseHealth, PlayerBntHealth);
// the classes differ only in the order in which they list their fields.
#include <string_view>

#include "game/records/hero_kind.h"
#include "platform/animation/animator.h"
#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/store/store.h"
#include "platform/ui/widgets.h"

namespace fh {

class HeroHealth : public Component {
public:
    explicit HeroHealth(HeroKind kind) : kind_(kind) {}
    HeroKind kind() const { return kind_; }

    void start() override;
    void tick() override;

    // Lowers the health; at 0 or below the death sequence runs (once). Neither acts
    // once the level's goal has been reached.
    void TakeDamage(float damage);
    // The death sequence; later calls do nothing.
    void DeadMharb();
    // Game-over panel: bound to a control or the death animation.
    void Gem();

    // A blow (an enemy's or the adversary's) reaches the hero: false while the
    // grace after the last blow that landed still runs, so this one misses;
    // otherwise the grace starts again, the hero blinking through it, and true.
    // Traps and falls do not ask: they always hurt.
    bool blowLands();

    float hitPoints = 100;    // "H": health points; not clamped
    bool hintClosed = false;  // "Menu": the level-8 hint was closed in this run
    ObjRef playPanel;         // "Pn": hidden at death and by Gem
    ObjRef statusPanel;       // "Mn": hidden by Gem
    ObjRef hint;              // "text": the level-8 hint, shown after two deaths
    float deaths = 0;         // "Mot2": over all sessions, mirrored in the store
    bool isDead = false;      // the death sequence has run
    // "graceSeconds": scaled seconds after a landed blow in which further blows
    // miss; 0 (the default) lets every blow land.
    float graceSeconds = 0;

protected:
    template <class T>
    static void bindFor(ClassBinder<T>& b, HeroKind kind);

private:
    // The level's goal has rated the run and its end panel is up: from then
    // on nothing hurts the hero, so no game-over panel opens over the end
    // panel and no hero dies behind it.
    bool runRated() const;

    HeroKind kind_;
    Ref<Label> healthText;  // "Health": shows the health
    Ref<Slider> healthBar;  // "hh": shows the health
    Ref<Animator> anim;
    ObjRef gameOverPanel;  // "gemO": hidden at start, shown by Gem
    float graceLeft_ = 0;  // scaled seconds of the running grace
    StoreKey deathsKey_{"Mot2"};
};

// The class of one hero kind, so that each lists its fields in its own order.
template <HeroKind K>
class HeroHealthOf final : public HeroHealth {
public:
    HeroHealthOf() : HeroHealth(K) {}
    static void bind(ClassBinder<HeroHealthOf>& b) { bindFor(b, K); }
};

// The health component of hero kind k: the first live component of that
// kind's class in the scene of `from`; null if there is none.
HeroHealth* findHeroHealth(const Component& from, HeroKind k);

// Lowers the health of the active hero (flags tested Mharb, Nija, NijaPlse,
// Bnt) through TakeDamage. False when a lookup found nothing, which ends the
// caller's operation; true also when no hero is active (nobody is hurt).
bool damageActiveHero(const Component& from, float amount);

template <class T>
void HeroHealth::bindFor(ClassBinder<T>& b, HeroKind kind) {
    enum F { kH, kHealth, kText, kHh, kAnim, kIsDead, kMenu, kGemO, kPn, kMn, kMot2 };
    auto add = [&b](F f, bool deadIsPublic) {
        switch (f) {
            case kH:
                return b.template field<float>("H", &HeroHealth::hitPoints);
            case kHealth:
                return b.template field<Ref<Label>>("Health", &HeroHealth::healthText,
                                                    Access::Private);
            case kText:
                return b.template field<ObjRef>("text", &HeroHealth::hint);
            case kHh:
                return b.template field<Ref<Slider>>("hh", &HeroHealth::healthBar, Access::Private);
            case kAnim:
                return b.template field<Ref<Animator>>("anim", &HeroHealth::anim, Access::Private);
            case kIsDead:
                return b.template field<bool>("isDead", &HeroHealth::isDead,
                                              deadIsPublic ? Access::Public : Access::Private);
            case kMenu:
                return b.template field<bool>("Menu", &HeroHealth::hintClosed);
            case kGemO:
                return b.template field<ObjRef>("gemO", &HeroHealth::gameOverPanel,
                                                Access::Private);
            case kPn:
                return b.template field<ObjRef>("Pn", &HeroHealth::playPanel);
            case kMn:
                return b.template field<ObjRef>("Mn", &HeroHealth::statusPanel);
            case kMot2:
                return b.template field<float>("Mot2", &HeroHealth::deaths);
        }
    };
    // Each class lists the same fields in its own order.
    static constexpr F orders[4][11] = {
        {kH, kHealth, kText, kHh, kAnim, kIsDead, kMenu, kGemO, kPn, kMn, kMot2},
        {kH, kHealth, kHh, kAnim, kIsDead, kGemO, kPn, kMn, kText, kMot2, kMenu},
        {kH, kHealth, kHh, kAnim, kIsDead, kMenu, kGemO, kPn, kMn, kMot2, kText},
        {kH, kHealth, kHh, kAnim, kIsDead, kMenu, kGemO, kPn, kMn, kMot2, kText},
    };
    bool deadIsPublic = kind == HeroKind::Nija || kind == HeroKind::NijaPlse;
    for (F f : orders[static_cast<int>(kind)]) add(f, deadIsPublic);
    b.template field<float>("graceSeconds", &HeroHealth::graceSeconds);
    b.op("TakeDamage", &HeroHealth::TakeDamage);
    b.op("DeadMharb", &HeroHealth::DeadMharb);
    b.op("Gem", &HeroHealth::Gem);
}

}  // namespace fh
