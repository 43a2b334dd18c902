#include "game/level/pickups.h"

#include "game/level/contact_tags.h"
#include "game/records/coin_bank.h"
#include "game/records/hero_kind.h"

namespace fh {

namespace {
constexpr float kCoinValue = 1;
constexpr float kChestValue = 30;
constexpr float kCoinRemoveDelay = 0.1f;
}  // namespace

void Coin::bind(ClassBinder<Coin>& b) {
    b.field("Anim", &Coin::anim, Access::Private);
    b.field("Au", &Coin::sound, Access::Private);
}

void Coin::start() {
    anim = sibling<Animator>();
    sound = sibling<SoundSource>();
    if (anim) anim->setTrigger("0");
}

void Coin::onTrigger(const Contact& c) {
    // The coin stays touchable until it is removed; it pays only once.
    if (c.tag != kHeroTag || taken_) return;
    auto* bank = find<BankMny>();
    if (!bank) return;
    taken_ = true;
    bank->change(kCoinValue);
    bank->CoinTime += kCoinValue;
    if (!sound) return;
    sound->play();
    destroyObject(object(), kCoinRemoveDelay);
}

void Chest::bind(ClassBinder<Chest>& b) {
    b.field("Anim", &Chest::anim, Access::Private);
    b.field("Au", &Chest::sound, Access::Private);
    b.field("CnsCoin1", &Chest::everOpened);
    b.field("CnzGam", &Chest::hideOnOpen);
    b.field("Cnz", &Chest::openedMark);
    b.field("CnzTrue", &Chest::openedThisRun, Access::Private);
    b.op("Plays", &Chest::markOpened, Access::Private);
}

void Chest::start() {
    anim = sibling<Animator>();
    sound = sibling<SoundSource>();
    openedMark = 0;
    everOpened = store().getFloat(openedKey_);
    if (!anim) return;
    if (kind_ == Kind::Solid) anim->setBool("Play", true);
    anim->setTrigger("1");
}

void Chest::tick() {
    store().setFloat(openedKey_, everOpened);
    store().setFloat(cnzKey_, openedMark);
    if (openedThisRun) openedMark = 2;
    // Hidden objects get no ticks: once hidden, the chest stays hidden.
    if (kind_ == Kind::Trigger) object().setShown(!isMarked(everOpened));
}

void Chest::onTrigger(const Contact& c) {
    if (kind_ == Kind::Trigger && c.tag == kHeroTag && !isMarked(everOpened)) open();
}

void Chest::onCollision(const Contact& c) {
    // One chest pays once per run, however often the hero bumps into it.
    if (kind_ == Kind::Solid && c.tag == kHeroTag && !openedThisRun) open();
}

void Chest::markOpened() {
    openedThisRun = true;
    everOpened = 2;
    openedMark = 2;
    store().setFloat(openedKey_, 2);
    store().setFloat(cnzKey_, 2);
}

void Chest::open() {
    markOpened();
    // The lid opens on screen; nothing in the game's rules reads this.
    if (anim) anim->setTrigger("Open");
    auto* bank = find<BankMny>();
    if (!bank) return;
    bank->change(kChestValue);
    bank->CoinTime += kChestValue;
    auto* marker = find<TaikdCnz>();
    if (!marker) return;
    marker->openedMark = 2;
    if (!sound) return;
    sound->play();
    if (!hideOnOpen) return;
    hideOnOpen->hide();
}

}  // namespace fh
