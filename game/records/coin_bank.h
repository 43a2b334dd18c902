#pragma once
// The coin bank: the player's balance, and the coins gathered in this level run.
#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/store/store.h"
#include "platform/ui/widgets.h"

namespace fh {

class BankMny : public Component {
public:
    static void bind(ClassBinder<BankMny>& b);

    Ref<Label> CoinsText;  // shows the balance while a level is current
    float Coin = 0;        // the balance, whole coins
    float CoinTime = 0;    // coins gathered since the scene started; never stored

    void start() override;
    void tick() override;

    // Every change of the balance goes through here: the field is the one
    // source of the balance and "Coin" is written in the same call, so the
    // components that copy the balance at their ticks agree in any order.
    void change(float amount);

    void CoinSalb(float Salb);  // takes an amount off, unchecked
    void Dilet();               // reset: balance 0

private:
    StoreKey coinKey_{"Coin"};
};

}  // namespace fh
