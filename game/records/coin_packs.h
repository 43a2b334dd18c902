#pragma once
// Coin packs: controls that add a fixed number of coins to the bank.
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace fh {

class PayCoin : public Component {
public:
    static void bind(ClassBinder<PayCoin>& b);

private:
    template <int Amount>
    void add();
};

}  // namespace fh
