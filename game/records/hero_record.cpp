// The hero selection record: start call, tick, welcome and the active-hero query.
#include "game/records/hero_record.h"

#include "game/records/coin_bank.h"
#include "game/records/show_hide.h"
#include "game/records/upper_layers.h"

namespace fh {

namespace {
// The welcome runs while the start counter is below this, i.e. at the
// first two starts on a store.
constexpr float kWelcomeStarts = 3;
constexpr float kWelcomeGift = 100;
constexpr const char* kNoActiveHeroLog = "No hero was active: Mharb made active";
}  // namespace

void Pay::bind(ClassBinder<Pay>& b) {
    b.field("NverMny", &Pay::notEnoughMoneyPanel);
    b.field("Welcm", &Pay::welcomePanel);
    b.field("cntrol", &Pay::controlsPanel);
    b.field("CoinMny", &Pay::startBank, Access::Private);
    b.field("Coin", &Pay::Coin);
    b.field("Nija", &Pay::Nija);
    b.field("Bnt", &Pay::Bnt);
    b.field("NijaPlse", &Pay::NijaPlse);
    b.field("Mharb", &Pay::Mharb);
    b.field("NijaB", &Pay::NijaB);
    b.field("BntB", &Pay::BntB);
    b.field("NijaPlseB", &Pay::NijaPlseB);
    b.field("Starte3", &Pay::Starte3);
    b.field("mdreMny", &Pay::welcomeGiftDue, Access::Private);
    b.field("controlsAfterWelcome", &Pay::controlsAfterWelcome, Access::Private);
    b.op("CWelcom", &Pay::CWelcom);
    b.op("cntrool", &Pay::cntrool);
    b.op("Ccntrool", &Pay::Ccntrool);
    b.op("Nijaa", &Pay::Nijaa);
    b.op("NijaPlsee", &Pay::NijaPlsee);
    b.op("BntP", &Pay::BntP);
    b.op("MHab", &Pay::MHab);
    b.op("Nja", &Pay::Nja);
    b.op("NjaPlse", &Pay::NjaPlse);
    b.op("Bnte", &Pay::Bnte);
    b.op("Dilet", &Pay::Dilet);
    b.op("BNtBe", &Pay::BNtBe);
    b.op("CNverMny", &Pay::CNverMny);
    b.op("iff", &Pay::iff, Access::Private);
}

float Pay::activeFlag(HeroKind k) const {
    return heroMember(*this, k);
}

std::optional<HeroKind> Pay::firstActive() const {
    for (HeroKind k : kAllHeroes)
        if (isMarked(activeFlag(k))) return k;
    return std::nullopt;
}

std::optional<HeroKind> Pay::firstActive(std::initializer_list<HeroKind> order) const {
    for (HeroKind k : order)
        if (isMarked(activeFlag(k))) return k;
    return std::nullopt;
}

void Pay::start() {
    startBank = find<BankMny>();
    Store& s = store();
    Starte3 = s.getFloat(starteKey_);
    Nija = s.getFloat(nijaKey_);
    Bnt = s.getFloat(bntKey_);
    NijaPlse = s.getFloat(nijaPlseKey_);
    NijaPlseB = s.getFloat(nijaPlseOwnedKey_);
    NijaB = s.getFloat(nijaOwnedKey_);
    BntB = s.getFloat(bntOwnedKey_);
    Coin = s.getFloat(coinKey_);
    Mharb = s.getFloat(mharbKey_);
    Starte3 += 1;  // stored by the tick
    if (Starte3 >= kWelcomeStarts) {
        keepAHeroActive();
        return;
    }

    // Welcome: Mharb active, the panels over the menu, the gift at the next tick.
    welcomeGiftDue = true;
    setActiveFlags(HeroKind::Mharb);
    // One panel at a time: the controls panel opens when the welcome closes.
    if (!controlsPanel || !showObjects(welcomePanel)) return;
    controlsAfterWelcome = true;
    auto* menu = findByClassNameAs<MenuCover>(*this, kMenuPanelsClass);
    if (!menu) return;
    if (!menu->coverMenu()) return;
    storeActiveFlags();
}

void Pay::keepAHeroActive() {
    if (firstActive()) return;
    // A damaged save can come back with no hero marked: nothing would be
    // driven and the camera would follow no one. Mharb is always owned.
    makeActive(HeroKind::Mharb);
    log(kNoActiveHeroLog);
}

void Pay::tick() {
    Store& s = store();
    s.setFloat(starteKey_, Starte3);
    if (welcomeGiftDue) {
        auto* bank = find<BankMny>();
        if (!bank) return;
        bank->change(kWelcomeGift);
        welcomeGiftDue = false;
    }
    if (!startBank) return;
    Coin = startBank->Coin;
    s.setFloat(coinKey_, Coin);
    s.setFloat(nijaOwnedKey_, NijaB);
    s.setFloat(bntOwnedKey_, BntB);
    s.setFloat(nijaPlseOwnedKey_, NijaPlseB);
    storeActiveFlags();
    (void)refreshCards();
}

void Pay::setActiveFlags(HeroKind k) {
    Mharb = k == HeroKind::Mharb ? 2 : 0;
    Nija = k == HeroKind::Nija ? 2 : 0;
    NijaPlse = k == HeroKind::NijaPlse ? 2 : 0;
    Bnt = k == HeroKind::Bnt ? 2 : 0;
}

void Pay::storeActiveFlags() {
    Store& s = store();
    s.setFloat(nijaKey_, Nija);
    s.setFloat(bntKey_, Bnt);
    s.setFloat(nijaPlseKey_, NijaPlse);
    s.setFloat(mharbKey_, Mharb);
}

void Pay::makeActive(HeroKind k) {
    setActiveFlags(k);
    storeActiveFlags();
}

void Pay::CWelcom() {
    if (!hideObjects(welcomePanel)) return;
    if (controlsAfterWelcome) {
        controlsAfterWelcome = false;
        (void)showObjects(controlsPanel);
        return;
    }
    // The welcome shown alone (the main menu's Welcoom at the third start):
    // closing it gives the menu back, or the menu would stay covered.
    auto* menu = findByClassNameAs<MenuCover>(*this, kMenuPanelsClass);
    if (!menu) return;
    (void)menu->uncoverMenu();
}

void Pay::cntrool() {
    if (!showObjects(controlsPanel)) return;
    auto* menu = findByClassNameAs<MenuCover>(*this, kMenuPanelsClass);
    if (!menu) return;
    (void)menu->uncoverMenu();
}

void Pay::Ccntrool() {
    if (!hideObjects(controlsPanel)) return;
    auto* menu = findByClassNameAs<MenuCover>(*this, kMenuPanelsClass);
    if (!menu) return;
    (void)menu->uncoverMenu();
}

}  // namespace fh
