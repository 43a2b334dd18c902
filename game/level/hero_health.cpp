/*
 * Keeps one hero's health from the first blow to the game-over panel. Damage comes in through
 * TakeDamage, which starts the death sequence when the points run out; the tick copies the points
 * to the widgets and the death count to the store. Most steps return at the first missing object,
 * so their order decides what still happens in a scene that lacks one.
 */
#include "game/level/hero_health.h"

#include <array>

#include "game/level/hero_move.h"
#include "game/level/hurt_feedback.h"
#include "game/level/level_camera.h"
#include "game/level/level_goal.h"
#include "game/records/hero_record.h"
#include "game/records/level_record.h"
#include "game/records/upper_layers.h"
#include "platform/core/text.h"

namespace fh {

namespace {
// Levels whose death also hides the object marked with tslsk.
constexpr std::array<int, 13> kHideMarkedAtDeath = {1, 2, 3, 5, 6, 7, 9, 10, 11, 12, 13, 14, 25};
constexpr float kRemoveAfterDeath = 1.4f;
}  // namespace

// The kind is a runtime value but each class is a template instance, so withHeroKind turns it into
// a constant that can name the class.
HeroHealth* findHeroHealth(const Component& from, HeroKind k) {
    return withHeroKind(
        k, [&](auto K) -> HeroHealth* { return from.scene().find<HeroHealthOf<K.value>>(); });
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
    // Must be read before the first tick, which writes the field back and would otherwise store 0
    // over the saved count.
    deaths = store().getFloat(deathsKey_);
    anim = sibling<Animator>();
    if (!gameOverPanel) return;
    gameOverPanel->hide();
}

void HeroHealth::tick() {
    if (graceLeft_ > 0) graceLeft_ -= deltaTime();
    store().setFloat(deathsKey_, deaths);
    // Without a label the bar and the hint are skipped too.
    if (!healthText) return;
    healthText->text = floatText(hitPoints);
    if (!healthBar) return;
    healthBar->value = hitPoints;
    auto* record = find<MobileNew>();
    if (!record) return;
    if (isMarked(record->current(8)) && !hintClosed && deaths >= 2) {
        if (!hint) return;
        hint->show();
    }
}

bool HeroHealth::runRated() const {
    auto* goal = find<Coll>();
    // A scene without a goal never counts as rated, so the hero can be hurt there.
    return goal && goal->goalReached;
}

void HeroHealth::TakeDamage(float damage) {
    if (runRated()) return;
    // Not clamped: 10 points less a damage of 25 leaves -15, which also counts as dead.
    hitPoints -= damage;
    // Seen and heard at every hit, so a hero beside an enemy knows why.
    if (damage > 0)
        if (auto* feedback = sibling<HurtFeedback>()) feedback->Hurt();
    if (hitPoints <= 0) DeadMharb();
}

// With graceSeconds 1.5, a blow at 0 lands, one at 1.0 misses without lengthening the grace, and
// one at 1.6 lands again.
bool HeroHealth::blowLands() {
    if (graceLeft_ > 0) return false;
    if (graceSeconds <= 0) return true;
    graceLeft_ = graceSeconds;
    if (auto* feedback = sibling<HurtFeedback>()) feedback->blink(graceSeconds);
    return true;
}

void HeroHealth::DeadMharb() {
    if (isDead || runRated()) return;
    // Set before the first possible return, so a death counts once even if a later step finds
    // nothing.
    isDead = true;
    deaths += 1;
    auto* move = sibling<PlayerMove>();
    if (!move) return;
    move->stop();
    Component* controls = findByClassName(*this, kInLevelControlsClass);
    if (!controls) return;
    controls->setEnabled(false);
    auto* camera = find<CameraFolo>();
    if (!camera) return;
    camera->setEnabled(false);
    if (!playPanel) return;
    playPanel->hide();
    if (!anim) return;
    anim->setTrigger("Dead");
    // Removal is delayed, so the lookups below still run on a live object.
    destroyObject(object(), kRemoveAfterDeath);
    auto* record = find<MobileNew>();
    if (!record) return;
    bool hides = false;
    // One marked level from the list is enough.
    for (int n : kHideMarkedAtDeath) hides = hides || isMarked(record->current(n));
    if (!hides) return;
    // Markers are one class under several names: this one is found by its
    // name, and an unregistered name throws.
    Component* marked = findByClassName(*this, "tslsk");
    if (!marked) return;
    marked->object().hide();
}

void HeroHealth::Gem() {
    if (!gameOverPanel) return;
    gameOverPanel->show();
    if (!playPanel) return;
    playPanel->hide();
    if (!statusPanel) return;
    statusPanel->hide();
}

}  // namespace fh
