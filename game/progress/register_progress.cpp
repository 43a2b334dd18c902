#include "game/progress/bank_mny.h"
#include "game/progress/mobile_new.h"
#include "game/progress/njm.h"
#include "game/progress/pay.h"
#include "game/progress/pay_strong.h"
#include "game/register.h"

namespace fh {

void registerProgress(Registry& r) {
    // Records first: scenes list them first too.
    r.add<Pay>("Pay");
    r.add<MobileNew>("MobileNew");
    r.add<BankMny>("BankMny");
    r.add<PayStrong>("PayStrong");
    r.add<Njm>("Njm");
}

}  // namespace fh
