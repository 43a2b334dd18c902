#include "game/records/coin_bank.h"

#include "game/records/level_marks.h"
#include "game/records/level_record.h"
#include "platform/core/text.h"

namespace fh {

namespace {
// The bank counts any current mark as being in a level.
constexpr auto kBankMarks = marksThrough<kLevelCount>();
}  // namespace

void BankMny::bind(ClassBinder<BankMny>& b) {
    b.field("CoinsText", &BankMny::CoinsText);
    b.field("Coin", &BankMny::Coin);
    b.field("CoinTime", &BankMny::CoinTime);
    b.op("CoinSalb", &BankMny::CoinSalb);
    b.op("Dilet", &BankMny::Dilet);
}

void BankMny::start() {
    Coin = store().getFloat(coinKey_);
}

void BankMny::tick() {
    auto* record = find<MobileNew>();
    if (!record) return;
    if (record->noneCurrent(kBankMarks)) {
        // In the menu the store is the truth: follow it.
        Coin = store().getFloat(coinKey_);
        store().setFloat(coinKey_, Coin);
        return;
    }
    // In a level the field is the truth.
    store().setFloat(coinKey_, Coin);
    if (!CoinsText) return;
    CoinsText->text = " " + floatText(Coin);
}

void BankMny::change(float amount) {
    Coin += amount;
    store().setFloat(coinKey_, Coin);
}

void BankMny::CoinSalb(float Salb) {
    change(-Salb);
}

void BankMny::Dilet() {
    Coin = 0;
    store().setFloat(coinKey_, 0);
}

}  // namespace fh
