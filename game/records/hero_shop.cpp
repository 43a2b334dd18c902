// The hero shop on the hero selection record: choosing, buying, the reset
// and the shop-card refresh.
#include <array>

#include "game/records/coin_bank.h"
#include "game/records/hero_cards.h"
#include "game/records/hero_record.h"
#include "game/records/level_marks.h"
#include "game/records/level_record.h"
#include "game/records/show_hide.h"

namespace fh {

namespace {
// The cards are refreshed only in the main menu: none of these current.
constexpr auto kShopMarks = marksThrough<kProgressLevels, 25, 26>();
}  // namespace

// One buyable hero. Mharb is always owned and has no offer: only the
// three others are ever looked up.
struct Pay::Offer {
    HeroKind hero;
    float Pay::*owned;
    StoreKey Pay::*ownedKey;
    float price;
    // The card switches before the sale, and a card that cannot be switched
    // stops it; otherwise the card follows the completed sale.
    bool cardFirst;
};

const Pay::Offer& Pay::offerFor(HeroKind k) {
    static const std::array<Offer, 3> kOffers = {{
        {HeroKind::Nija, &Pay::NijaB, &Pay::nijaOwnedKey_, 1990, true},
        {HeroKind::NijaPlse, &Pay::NijaPlseB, &Pay::nijaPlseOwnedKey_, 5590, true},
        {HeroKind::Bnt, &Pay::BntB, &Pay::bntOwnedKey_, 800, false},
    }};
    for (const Offer& o : kOffers)
        if (o.hero == k) return o;
    return kOffers.front();
}

void Pay::chooseOrBuy(HeroKind k) {
    const Offer& offer = offerFor(k);
    if (isMarked(this->*offer.owned)) {
        makeActive(k);
        return;
    }
    // The price test reads the copy taken at the last tick.
    if (Coin < offer.price) {
        (void)showObjects(notEnoughMoneyPanel);
        return;
    }
    // The bank is found before anything is handed over: no bank, no sale.
    auto* bank = find<BankMny>();
    if (!bank) return;
    if (offer.cardFirst && !showCardOwned(k)) return;
    grant(k);
    bank->change(-offer.price);
    if (!offer.cardFirst) (void)showCardOwned(k);
}

void Pay::grant(HeroKind k) {
    const Offer& offer = offerFor(k);
    this->*offer.owned = 2;
    makeActive(k);
    store().setFloat(this->*offer.ownedKey, 2);
}

bool Pay::showCardOwned(HeroKind k) {
    auto* cards = find<ImgPay>();
    if (!cards) return false;
    return k == HeroKind::Bnt ? cards->showBntOwned() : cards->showOwned(k);
}

void Pay::Nijaa() {
    chooseOrBuy(HeroKind::Nija);
}
void Pay::NijaPlsee() {
    chooseOrBuy(HeroKind::NijaPlse);
}
void Pay::BntP() {
    chooseOrBuy(HeroKind::Bnt);
}
void Pay::MHab() {
    makeActive(HeroKind::Mharb);
}
void Pay::Nja() {
    grant(HeroKind::Nija);
}
void Pay::NjaPlse() {
    grant(HeroKind::NijaPlse);
}
void Pay::Bnte() {
    makeActive(HeroKind::Bnt);
}

void Pay::Dilet() {
    NijaB = 0;
    setActiveFlags(HeroKind::Mharb);
    NijaPlseB = 0;
    // Bnt's ownership survives; its active flag reaches the store at the next tick.
    Store& s = store();
    s.setFloat(nijaPlseOwnedKey_, 0);
    s.setFloat(nijaOwnedKey_, 0);
    s.setFloat(nijaKey_, Nija);
    s.setFloat(nijaPlseKey_, NijaPlse);
    s.setFloat(mharbKey_, Mharb);
    auto* cards = find<ImgPay>();
    if (!cards) return;
    if (!cards->showNotOwned(HeroKind::Nija)) return;
    (void)cards->showNotOwned(HeroKind::NijaPlse);
}

void Pay::BNtBe(float owned) {
    BntB = owned;  // stored by the next tick
}

void Pay::CNverMny() {
    (void)hideObjects(notEnoughMoneyPanel);
}

void Pay::iff() {
    (void)refreshCards();
}

bool Pay::refreshCards() {
    auto* record = find<MobileNew>();
    if (!record) return false;
    if (!record->noneCurrent(kShopMarks)) return true;
    // Only ever to the owned state; the reset restores the other one.
    for (HeroKind k : {HeroKind::Nija, HeroKind::NijaPlse, HeroKind::Bnt})
        if (isMarked(this->*offerFor(k).owned) && !showCardOwned(k)) return false;
    return true;
}

}  // namespace fh
