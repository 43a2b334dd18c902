#pragma once
// A second, simpler shop that sells hero Nija alone, for 1000 coins.
#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/store/store.h"
#include "platform/ui/widgets.h"

namespace fh {

class BankMny;

class ShopPay : public Component {
public:
    static void bind(ClassBinder<ShopPay>& b);

    Ref<Label> TextFalse;  // the not-owned text
    Ref<Label> TextTrue;   // the owned text
    Ref<Image> coinImage;  // "ImCoin": the coin image of the not-owned state
    float Coin = 0;        // the bank's balance as of the last tick
    float Nija = 0;        // copies of Nija's active and owned flags
    float NijaB = 0;

    void start() override;
    void tick() override;
    void Nijaa();  // choose Nija, or buy it

private:
    void chooseNija();

    Ref<BankMny> startBank;  // "CoinMny": the bank found at start
    StoreKey coinKey_{"Coin"};
    StoreKey nijaKey_{"Nija"}, nijaOwnedKey_{"NijaB"};
    StoreKey mharbKey_{"Mharb"}, nijaPlseKey_{"NijaPlse"}, bntKey_{"Bnt"};
};

}  // namespace fh
