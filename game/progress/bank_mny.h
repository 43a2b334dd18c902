#pragma once
// The coin bank: the player's balance, and the coins gathered in this level run.
#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/ui/widgets.h"

namespace fh {

class BankMny : public Component {
public:
    static void bind(ClassBinder<BankMny>& b);

    Ref<Label> CoinsText;  // shows the balance while a level is current
    float Coin = 0;        // the balance, whole coins
    float CoinTime = 0;    // coins gathered since the scene started; never stored
};

}  // namespace fh
