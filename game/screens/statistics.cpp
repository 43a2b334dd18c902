/*
 * Copies three running totals into labels and into the store. Each tick takes the coins, the kills
 * and the stars in that order, and a missing source object or label ends the tick there, so the
 * later totals are neither stored nor shown. The bound operations run the same steps singly and
 * ignore the result.
 */
#include "game/screens/statistics.h"

#include "game/level/kill_count.h"
#include "game/records/coin_bank.h"
#include "game/records/star_total.h"
#include "platform/core/text.h"

namespace fh {

void ScriptMya::bind(ClassBinder<ScriptMya>& b) {
    b.field("TextCoin", &ScriptMya::TextCoin);
    b.field("TextCoinA", &ScriptMya::TextCoinA);
    b.field("TextEnmys", &ScriptMya::TextEnmys);
    b.field("TextNjm", &ScriptMya::TextNjm);
    b.field("Coin", &ScriptMya::Coin);
    b.field("Coina", &ScriptMya::bank, Access::Private);
    b.field("Enemys", &ScriptMya::Enemys);
    b.field("Njm", &ScriptMya::Njm);
    b.op("CoinNum", &ScriptMya::CoinNum);
    b.op("EnemysNum", &ScriptMya::EnemysNum);
    b.op("NjmNum", &ScriptMya::NjmNum);
}

void ScriptMya::start() {
    // The stored values stand in until a tick gets as far as each total.
    Coin = store().getFloat(coinKey_);
    Enemys = store().getFloat(enemysKey_);
    Njm = store().getFloat(njmKey_);
}

void ScriptMya::tick() {
    bank = find<BankMny>();
    if (!bank) return;
    // The bank's balance of this moment, so "Coin" agrees with the bank.
    if (!showCoins(bank->Coin)) return;
    if (!showEnemies()) return;
    (void)showStars();
}

bool ScriptMya::showCoins(float coins) {
    Coin = coins;
    // Stored before the labels are checked, so a missing label stops the display but not the
    // saving.
    store().setFloat(coinKey_, coins);
    if (!TextCoinA) return false;
    TextCoinA->text = floatText(coins);
    if (!TextCoin) return false;
    TextCoin->text = floatText(coins);
    return true;
}

bool ScriptMya::showEnemies() {
    // The qualifier is needed because the member Enemys hides the class of that name here.
    auto* kills = find<fh::Enemys>();
    if (!kills) return false;
    Enemys = kills->total;
    store().setFloat(enemysKey_, Enemys);
    if (!TextEnmys) return false;
    TextEnmys->text = floatText(Enemys);
    return true;
}

bool ScriptMya::showStars() {
    auto* stars = find<fh::Njm>();
    if (!stars) return false;
    Njm = stars->total;
    store().setFloat(njmKey_, Njm);
    if (!TextNjm) return false;
    TextNjm->text = floatText(Njm);
    return true;
}

// Shows and stores the caller's number; the next tick that finds a bank replaces it.
void ScriptMya::CoinNum(float Coine) {
    (void)showCoins(Coine);
}
void ScriptMya::EnemysNum() {
    (void)showEnemies();
}
void ScriptMya::NjmNum() {
    (void)showStars();
}

}  // namespace fh
