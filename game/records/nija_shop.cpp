#include "game/records/nija_shop.h"

#include "game/records/coin_bank.h"
#include "game/records/hero_kind.h"
#include "game/records/hero_record.h"

namespace fh {

namespace {
constexpr float kNijaPrice = 1000;
}  // namespace

void ShopPay::bind(ClassBinder<ShopPay>& b) {
    b.field("TextFalse", &ShopPay::TextFalse);
    b.field("TextTrue", &ShopPay::TextTrue);
    b.field("ImCoin", &ShopPay::coinImage);
    b.field("CoinMny", &ShopPay::startBank, Access::Private);
    b.field("Coin", &ShopPay::Coin);
    b.field("Nija", &ShopPay::Nija);
    b.field("NijaB", &ShopPay::NijaB);
    b.op("Nijaa", &ShopPay::Nijaa);
}

void ShopPay::start() {
    Nija = store().getFloat(nijaKey_);
    NijaB = store().getFloat(nijaOwnedKey_);
    Coin = store().getFloat(coinKey_);
}

void ShopPay::tick() {
    startBank = find<BankMny>();
    if (!startBank) return;
    Coin = startBank->Coin;
    store().setFloat(coinKey_, Coin);
    // "Nija" and "NijaB" have a second writer, the hero record: where one
    // is in the scene its flags are the source, so both store the same.
    if (auto* record = find<Pay>()) {
        Nija = record->Nija;
        NijaB = record->NijaB;
    }
    store().setFloat(nijaKey_, Nija);
    store().setFloat(nijaOwnedKey_, NijaB);
}

void ShopPay::chooseNija() {
    // One active hero: the other three flags are cleared with it.
    Nija = 2;
    if (auto* record = find<Pay>()) {
        record->makeActive(HeroKind::Nija);
        return;
    }
    store().setFloat(nijaKey_, 2);
    store().setFloat(mharbKey_, 0);
    store().setFloat(nijaPlseKey_, 0);
    store().setFloat(bntKey_, 0);
}

void ShopPay::Nijaa() {
    if (isMarked(NijaB)) {
        chooseNija();
        return;
    }
    if (Coin < kNijaPrice) return;  // nothing is shown here
    auto* bank = find<BankMny>();
    if (!bank) return;
    bank->change(-kNijaPrice);
    NijaB = 2;
    store().setFloat(nijaOwnedKey_, 2);
    if (auto* record = find<Pay>()) record->NijaB = 2;
    chooseNija();
    if (!TextFalse) return;
    TextFalse->setEnabled(false);
    if (!coinImage) return;
    coinImage->setEnabled(false);
    if (!TextTrue) return;
    TextTrue->setEnabled(true);
}

}  // namespace fh
