/*
 * Sells one strength upgrade per hero and switches it on or off, driven by the kUpgrades table. An
 * upgrade has a bought and an in-use flag, set by storing 2; start loads both and every tick
 * writes them back, so after start the fields are the source. Buying goes through the bank, and
 * the panel for a refused purchase belongs to the hero record. Each tick ends by refreshing the
 * cards, which needs the level record and, once something is bought, the cards component.
 */
#include "game/records/strength_upgrades.h"

#include "game/records/coin_bank.h"
#include "game/records/hero_record.h"
#include "game/records/level_marks.h"
#include "game/records/level_record.h"
#include "game/records/show_hide.h"
#include "game/records/strength_cards.h"

namespace fh {

namespace {

// The cards are refreshed only in the main menu: none of these current.
constexpr auto kShopMarks = marksThrough<kProgressLevels, 25, 26>();

// One upgrade per hero, in hero order; `key` indexes the bought flag's
// key, the in-use key follows it.
struct Upgrade {
    float PayStrong::*bought;
    float PayStrong::*inUse;
    // For Nija this is 2: keys_[2] holds the bought flag and keys_[3] the in-use flag, which is
    // why the rows step by two.
    int key;
    float price;
    bool (ImPayStrong::*card)();
};
constexpr std::array<Upgrade, 4> kUpgrades = {{
    {&PayStrong::mharbBought, &PayStrong::mharbInUse, 0, 300, &ImPayStrong::showBoughtMharb},
    {&PayStrong::nijaBought, &PayStrong::nijaInUse, 2, 499, &ImPayStrong::showBoughtNija},
    {&PayStrong::nijaPlseBought, &PayStrong::nijaPlseInUse, 4, 889,
     &ImPayStrong::showBoughtNijaPlse},
    {&PayStrong::bntBought, &PayStrong::bntInUse, 6, 320, &ImPayStrong::showBoughtBnt},
}};

// The enum value is used directly as the row number, so a new or moved hero needs its row at the
// same place.
constexpr const Upgrade& upgradeOf(HeroKind k) {
    return kUpgrades[static_cast<int>(k)];
}

}  // namespace

void PayStrong::bind(ClassBinder<PayStrong>& b) {
    b.field("MhStrong", &PayStrong::mharbBought);
    b.field("Quaa", &PayStrong::mharbInUse);
    b.field("NiStrong", &PayStrong::nijaBought);
    b.field("NQuaa", &PayStrong::nijaInUse);
    b.field("NiPStrong", &PayStrong::nijaPlseBought);
    b.field("NPQuaa", &PayStrong::nijaPlseInUse);
    b.field("BnStrong", &PayStrong::bntBought);
    b.field("BQuaa", &PayStrong::bntInUse);
    b.op("MharbStrong", &PayStrong::buyOrSwitchOn<HeroKind::Mharb>);
    b.op("NijaStrong", &PayStrong::buyOrSwitchOn<HeroKind::Nija>);
    b.op("NijaplseStrong", &PayStrong::buyOrSwitchOn<HeroKind::NijaPlse>);
    b.op("BntStrong", &PayStrong::buyOrSwitchOn<HeroKind::Bnt>);
    b.op("NoUseMharb", &PayStrong::switchOff<HeroKind::Mharb>);
    b.op("NoUseNija", &PayStrong::switchOff<HeroKind::Nija>);
    b.op("NoUseNijaPlse", &PayStrong::switchOff<HeroKind::NijaPlse>);
    b.op("NoUseBnt", &PayStrong::switchOff<HeroKind::Bnt>);
    b.op("iff", &PayStrong::iff, Access::Private);
}

float PayStrong::inUse(HeroKind k) const {
    return this->*upgradeOf(k).inUse;
}

void PayStrong::start() {
    for (const Upgrade& u : kUpgrades) {
        this->*u.bought = store().getFloat(keys_[u.key]);
        this->*u.inUse = store().getFloat(keys_[u.key + 1]);
    }
}

void PayStrong::tick() {
    for (const Upgrade& u : kUpgrades) {
        store().setFloat(keys_[u.key], this->*u.bought);
        store().setFloat(keys_[u.key + 1], this->*u.inUse);
    }
    (void)refreshCards();
}

template <HeroKind K>
void PayStrong::buyOrSwitchOn() {
    const Upgrade& u = upgradeOf(K);
    // A bought upgrade is switched on before the bank is looked up, so this also works in a scene
    // without one.
    if (isMarked(this->*u.bought)) {
        this->*u.inUse = 2;
        store().setFloat(keys_[u.key + 1], 2);
        return;
    }
    // The price test reads the bank itself.
    auto* bank = find<BankMny>();
    if (!bank) return;
    // A balance equal to the price is enough: 300 coins buy the Mharb upgrade, 299 lead to the
    // not-enough-money panel.
    if (bank->Coin < u.price) {
        auto* record = find<Pay>();
        if (!record) return;
        (void)showObjects(record->notEnoughMoneyPanel);
        return;
    }
    this->*u.bought = 2;
    this->*u.inUse = 2;
    store().setFloat(keys_[u.key], 2);
    store().setFloat(keys_[u.key + 1], 2);
    bank->change(-u.price);
}

template <HeroKind K>
void PayStrong::switchOff() {
    const Upgrade& u = upgradeOf(K);
    this->*u.inUse = 0;  // bought stays: switching on again is free
    store().setFloat(keys_[u.key + 1], 0);
}

void PayStrong::iff() {
    (void)refreshCards();
}

// False means that a lookup or a card part was missing. A current level is no failure: the cards
// are left alone and the result is true.
bool PayStrong::refreshCards() {
    auto* record = find<MobileNew>();
    if (!record) return false;
    if (!record->noneCurrent(kShopMarks)) return true;
    for (const Upgrade& u : kUpgrades) {
        // The cards component is looked up only for a bought upgrade, so its absence does not
        // matter before the first purchase. A failure ends the pass, leaving the cards of later
        // heroes unrefreshed.
        if (!isMarked(this->*u.bought)) continue;
        auto* cards = find<ImPayStrong>();
        if (!cards) return false;
        if (!(cards->*u.card)()) return false;
    }
    return true;
}

}  // namespace fh
