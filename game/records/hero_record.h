#pragma once
// The hero selection record: which hero is active, which are owned, the
// start counter and the first-run welcome; the hero shop's operations.
#include <optional>

#include "game/records/hero_kind.h"
#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/store/store.h"

namespace fh {

class BankMny;
class ImgPay;

class Pay : public Component {
public:
    static void bind(ClassBinder<Pay>& b);

    ObjRef notEnoughMoneyPanel;  // "NverMny"
    ObjRef welcomePanel;         // "Welcm"
    ObjRef controlsPanel;        // "cntrol": the controls panel shown after the welcome
    float Coin = 0;              // the bank's balance as of the last tick
    float Nija = 0, Bnt = 0, NijaPlse = 0, Mharb = 0;  // active flags (2 = active)
    float NijaB = 0, BntB = 0, NijaPlseB = 0;          // owned flags (2 = owned)
    float Starte3 = 0;                                 // start counter of this scene

    // The active flag of a hero kind.
    float activeFlag(HeroKind k) const;
    // The first hero, in the given order, whose active flag holds 2.
    std::optional<HeroKind> firstActive(std::initializer_list<HeroKind> order) const;
    // The same in the order most readers use: Mharb, Nija, NijaPlse, Bnt.
    std::optional<HeroKind> firstActive() const;

    void start() override;
    void tick() override;

    // Makes a hero the active one: all four active flags written (2 for
    // it, 0 for the others) and stored at once, so one flag holds 2.
    void makeActive(HeroKind k);

    // Welcome and controls panels.
    void CWelcom();
    void cntrool();
    void Ccntrool();

    // The hero shop.
    void Nijaa();      // choose Nija, or buy it for 1990
    void NijaPlsee();  // choose NijaPlse, or buy it for 5590
    void BntP();       // choose Bnt, or buy it for 800
    void MHab();       // choose Mharb
    void Nja();        // Nija active and owned, unpaid
    void NjaPlse();    // NijaPlse active and owned, unpaid
    void Bnte();       // Bnt active, ownership unchecked
    void Dilet();      // reset of the record; Bnt's ownership is kept
    void BNtBe(float Bnt);
    void CNverMny();

protected:
    Ref<BankMny> startBank;       // "CoinMny": the bank found at start, copied by the tick
    bool welcomeGiftDue = false;  // "mdreMny": the welcome gift is due at the next tick
    // The welcome's controls panel waits for the welcome to close: two
    // panels shown at once stack on top of each other.
    bool controlsAfterWelcome = false;

private:
    struct Offer;
    static const Offer& offerFor(HeroKind k);
    void chooseOrBuy(HeroKind k);
    void grant(HeroKind k);
    [[nodiscard]] bool showCardOwned(HeroKind k);
    // Makes Mharb active when the stored flags mark no hero.
    void keepAHeroActive();
    void setActiveFlags(HeroKind k);
    void storeActiveFlags();
    void iff();
    [[nodiscard]] bool refreshCards();

    StoreKey starteKey_{"Starte3"};
    StoreKey coinKey_{"Coin"};
    StoreKey mharbKey_{"Mharb"}, nijaKey_{"Nija"}, nijaPlseKey_{"NijaPlse"}, bntKey_{"Bnt"};
    StoreKey nijaOwnedKey_{"NijaB"}, nijaPlseOwnedKey_{"NijaPlseB"}, bntOwnedKey_{"BntB"};
};

}  // namespace fh
