// Field bindings of the records; their behaviour is built in their own files.
#include "game/progress/bank_mny.h"
#include "game/progress/mobile_new.h"
#include "game/progress/njm.h"
#include "game/progress/pay.h"
#include "game/progress/pay_strong.h"

namespace fh {

// Each quoted name is tied to the member it stands for, so renaming the C++ member alone keeps the
// bound name; changing the string changes what the binder knows the field by.
void Pay::bind(ClassBinder<Pay>& b) {
    b.field("NverMny", &Pay::NverMny);
    b.field("Welcm", &Pay::Welcm);
    b.field("cntrol", &Pay::cntrol);
    b.field("CoinMny", &Pay::CoinMny, Access::Private);
    b.field("Coin", &Pay::Coin);
    b.field("Nija", &Pay::Nija);
    b.field("Bnt", &Pay::Bnt);
    b.field("NijaPlse", &Pay::NijaPlse);
    b.field("Mharb", &Pay::Mharb);
    b.field("NijaB", &Pay::NijaB);
    b.field("BntB", &Pay::BntB);
    b.field("NijaPlseB", &Pay::NijaPlseB);
    b.field("Starte3", &Pay::Starte3);
    b.field("mdreMny", &Pay::mdreMny, Access::Private);
}

// Returns the stored number as it is; firstActive leaves the decision whether it counts as active
// to isMarked.
float Pay::activeFlag(HeroKind k) const {
    switch (k) {
        case HeroKind::Mharb:
            return Mharb;
        case HeroKind::Nija:
            return Nija;
        case HeroKind::NijaPlse:
            return NijaPlse;
        case HeroKind::Bnt:
            return Bnt;
    }
    // Reached only for a value outside the four heroes, since every case above returns. With no
    // default case, a compiler can warn when a new hero is left out.
    return 0;
}

// The caller's order settles ties: for {Nija, Bnt} with both flags marked the result is Nija. An
// empty list gives nullopt.
std::optional<HeroKind> Pay::firstActive(std::initializer_list<HeroKind> order) const {
    for (HeroKind k : order)
        if (isMarked(activeFlag(k))) return k;
    return std::nullopt;
}

void MobileNew::bind(ClassBinder<MobileNew>& b) {
    b.field("Nsehi", &MobileNew::Nsehi);
    b.field("Nsehi2", &MobileNew::Nsehi2);
    b.field("Nwdi1", &MobileNew::Nwdi1);
    b.field("Nwdi2", &MobileNew::Nwdi2);
    b.field("Nwdi3", &MobileNew::Nwdi3);
    b.fieldFamily("B{}", &MobileNew::button, 1, 24);
    // Starts at 2 where the buttons start at 1, so button 1 has no lock image to bind.
    b.fieldFamily("B{}Im", &MobileNew::lockImage, 2, 24);
    // These three families take their end from kLevelCount, while the 24 of the two above is
    // written out and does not follow it.
    b.fieldFamily("B{}b", &MobileNew::Bb, 1, kLevelCount);
    b.fieldFamily("B{}t", &MobileNew::Bt, 1, kLevelCount);
    b.fieldFamily("B{}v", &MobileNew::Bv, 1, kLevelCount);
    b.field("False", &MobileNew::False);
}

void BankMny::bind(ClassBinder<BankMny>& b) {
    b.field("CoinsText", &BankMny::CoinsText);
    b.field("Coin", &BankMny::Coin);
    b.field("CoinTime", &BankMny::CoinTime);
}

void PayStrong::bind(ClassBinder<PayStrong>& b) {
    b.field("MhStrong", &PayStrong::MhStrong);
    b.field("Quaa", &PayStrong::Quaa);
    b.field("NiStrong", &PayStrong::NiStrong);
    b.field("NQuaa", &PayStrong::NQuaa);
    b.field("NiPStrong", &PayStrong::NiPStrong);
    b.field("NPQuaa", &PayStrong::NPQuaa);
    b.field("BnStrong", &PayStrong::BnStrong);
    b.field("BQuaa", &PayStrong::BQuaa);
}

// Reads only the in-use half of each hero's pair; the bought flag plays no part in the answer.
float PayStrong::inUse(HeroKind k) const {
    switch (k) {
        case HeroKind::Mharb:
            return Quaa;
        case HeroKind::Nija:
            return NQuaa;
        case HeroKind::NijaPlse:
            return NPQuaa;
        case HeroKind::Bnt:
            return BQuaa;
    }
    return 0;
}

void Njm::bind(ClassBinder<Njm>& b) {
    b.field("NjmNum", &Njm::NjmNum);
    b.op("NjmNumm", &Njm::NjmNumm);
}

// Stores the new total, not the step: with NjmNum at 5, an argument of 2 stores 7. A negative
// argument lowers the total.
void Njm::NjmNumm(float NjmNume) {
    NjmNum += NjmNume;
    store().setFloat("NjmNum", NjmNum);
}

}  // namespace fh
