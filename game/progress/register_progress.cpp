/*
 * Adds the progress module's components to the registry, each under the string given beside its
 * type. registerGame calls it before the other modules, and the records go in ahead of the shops,
 * cards and labels.
 */
#include "game/progress/bank_mny.h"
#include "game/progress/doa.h"
#include "game/progress/doa_text.h"
#include "game/progress/im_pay_strong.h"
#include "game/progress/image_cns.h"
#include "game/progress/img_pay.h"
#include "game/progress/mobile_new.h"
#include "game/progress/njm.h"
#include "game/progress/pay.h"
#include "game/progress/pay_coin.h"
#include "game/progress/pay_strong.h"
#include "game/progress/payy.h"
#include "game/progress/shop_pay.h"
#include "game/register.h"

namespace fh {

void registerProgress(Registry& r) {
    // Records first: scenes list them first too.
    r.add<Pay>("Pay");
    r.add<MobileNew>("MobileNew");
    r.add<BankMny>("BankMny");
    r.add<PayStrong>("PayStrong");
    r.add<Njm>("Njm");
    r.add<Doa>("Doa");
    // Shops, cards and labels.
    r.add<ShopPay>("ShopPay");
    // Payy binds no fields or operations; the entry gives scenes that carry it a registered class.
    r.add<Payy>("Payy");
    r.add<ImgPay>("ImgPay");
    r.add<ImageCns>("ImageCns");
    r.add<PayCoin>("PayCoin");
    r.add<ImPayStrong>("ImPayStrong");
    r.add<DoaText>("DoaText");
}

}  // namespace fh
