/*
 * Enters the component classes of the records, the shop and the economy in the registry, under the
 * names given beside them.
 */
#include "game/records/register_records.h"

#include "game/records/coin_bank.h"
#include "game/records/coin_packs.h"
#include "game/records/hero_cards.h"
#include "game/records/hero_record.h"
#include "game/records/level_record.h"
#include "game/records/nija_shop.h"
#include "game/records/potion_counts.h"
#include "game/records/potions.h"
#include "game/records/shop_card.h"
#include "game/records/shop_stub.h"
#include "game/records/star_total.h"
#include "game/records/strength_cards.h"
#include "game/records/strength_upgrades.h"

namespace fh {

void registerRecords(Registry& r, MakeLevelRecord makeLevelRecord) {
    // Records first: scenes list them first too.
    r.add<Pay>("Pay");
    // Built by the caller's factory: the hooks of a plain MobileNew do nothing and report success,
    // so without the menu subclass the lock images, the meter and the notices would be skipped
    // with no sign of failure.
    r.add<MobileNew>("MobileNew", makeLevelRecord);
    r.add<BankMny>("BankMny");
    r.add<PayStrong>("PayStrong");
    r.add<Njm>("Njm");
    r.add<Doa>("Doa");
    // Shops, cards and labels.
    r.add<ShopPay>("ShopPay");
    r.add<Payy>("Payy");
    r.add<ImgPay>("ImgPay");
    r.add<ImageCns>("ImageCns");
    r.add<PayCoin>("PayCoin");
    r.add<ImPayStrong>("ImPayStrong");
    r.add<DoaText>("DoaText");
}

}  // namespace fh
