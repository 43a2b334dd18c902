/*
 * Adds a fixed number of coins to the bank's balance, which is stored at once; without a bank
 * nothing happens.
 */
#include "game/records/coin_packs.h"

#include "game/records/coin_bank.h"

namespace fh {

void PayCoin::bind(ClassBinder<PayCoin>& b) {
    b.op("C250", &PayCoin::add<250>);
    b.op("C700", &PayCoin::add<700>);
    b.op("C1000", &PayCoin::add<1000>);
}

template <int Amount>
void PayCoin::add() {
    auto* bank = find<BankMny>();
    if (!bank) return;
    bank->change(Amount);
}

}  // namespace fh
