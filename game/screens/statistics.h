#pragma once
// The statistics labels: coin balance, enemies killed and stars, shown and
// copied into the store at every tick.
#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/store/store.h"
#include "platform/ui/widgets.h"

namespace fh {

class BankMny;

class ScriptMya : public Component {
public:
    static void bind(ClassBinder<ScriptMya>& b);

    Ref<Label> TextCoin, TextCoinA, TextEnmys, TextNjm;
    float Coin = 0;    // the balance last shown
    float Enemys = 0;  // the kill total last shown
    float Njm = 0;     // the star total last shown

    void start() override;
    void tick() override;
    void CoinNum(float Coine);
    void EnemysNum();
    void NjmNum();

private:
    // The same steps for the tick, which ends where one of them ends.
    [[nodiscard]] bool showCoins(float coins);
    [[nodiscard]] bool showEnemies();
    [[nodiscard]] bool showStars();

    Ref<BankMny> bank;  // "Coina": found at every tick
    StoreKey coinKey_{"Coin"}, enemysKey_{"Enemys"}, njmKey_{"Njm"};
};

}  // namespace fh
