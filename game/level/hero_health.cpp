#include "game/level/hero_health.h"

#include <array>

#include "game/level/hero_move.h"
#include "game/level/hurt_feedback.h"
#include "game/level/level_camera.h"
#include "game/level/level_goal.h"
#include "game/records/hero_record.h"
#include "game/records/level_record.h"
#include "game/records/upper_layers.h"
#include "platform/core/engine.h"
#include "platform/core/text.h"

namespace fh {

namespace {
// Levels whose death also hides the object marked with tslsk.
constexpr std::array<int, 13> kHideMarkedAtDeath = {1, 2, 3, 5, 6, 7, 9, 10, 11, 12, 13, 14, 25};
constexpr float kRemoveAfterDeath = 1.4f;
}  // namespace

HeroHealth* findHeroHealth(const Component& from, HeroKind k) {
    const ClassInfo* cls = from.engine().registry().find(healthClassName(k));
    if (!cls) return nullptr;
    return static_cast<HeroHealth*>(from.scene().findFirst(*cls));
}

bool damageActiveHero(const Component& from, float amount) {
    auto* pay = from.scene().find<Pay>();
    if (!pay) return false;
    auto kind = pay->firstActive();
    if (!kind) return true;
    auto* health = findHeroHealth(from, *kind);
    if (!health) return false;
    health->TakeDamage(amount);
    return true;
}

void HeroHealth::start() {
    Mot2 = store().getFloat(mot2Key_);
    anim = sibling<Animator>();
    if (!gemO) return;
    gemO->hide();
}

void HeroHealth::tick() {
    store().setFloat(mot2Key_, Mot2);
    if (!Health) return;
    Health->text = floatText(H);
    if (!hh) return;
    hh->value = H;
    auto* record = find<MobileNew>();
    if (!record) return;
    if (isMarked(record->current(8)) && !Menu && Mot2 >= 2) {
        if (!text) return;
        text->show();
    }
}

bool HeroHealth::runRated() const {
    auto* goal = find<Coll>();
    return goal && goal->goalReached;
}

void HeroHealth::TakeDamage(float damage) {
    if (runRated()) return;
    H -= damage;
    // Seen and heard at every hit, so a hero beside an enemy knows why.
    if (damage > 0)
        if (auto* feedback = sibling<HurtFeedback>()) feedback->Hurt();
    if (H <= 0) DeadMharb();
}

void HeroHealth::DeadMharb() {
    if (isDead || runRated()) return;
    isDead = true;
    Mot2 += 1;
    auto* move = sibling<PlayerMove>();
    if (!move) return;
    move->stop();
    Component* controls = findByClassName(*this, kInLevelControlsClass);
    if (!controls) return;
    controls->setEnabled(false);
    auto* camera = find<CameraFolo>();
    if (!camera) return;
    camera->setEnabled(false);
    if (!Pn) return;
    Pn->hide();
    if (!anim) return;
    anim->setTrigger("Dead");
    destroyObject(object(), kRemoveAfterDeath);
    auto* record = find<MobileNew>();
    if (!record) return;
    bool hides = false;
    for (int n : kHideMarkedAtDeath) hides = hides || isMarked(record->current(n));
    if (!hides) return;
    const ClassInfo* marker = engine().registry().find("tslsk");
    Component* marked = marker ? findClass(*marker) : nullptr;
    if (!marked) return;
    marked->object().hide();
}

void HeroHealth::Gem() {
    if (!gemO) return;
    gemO->show();
    if (!Pn) return;
    Pn->hide();
    if (!Mn) return;
    Mn->hide();
}

}  // namespace fh
