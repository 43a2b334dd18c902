/*
 * Keeps the highest cleared level and the two notice flags as fields that mirror stored values,
 * and draws them as sliders, tier bars and pictures. start loads the fields; tick then writes them
 * back, moves the sliders and lets showTier pick the bar and picture. The steps of a tick are
 * chained: one that reports failure ends the tick, and the next tick tries again from the top. A
 * notice covers the menu through MobileLevele, and CMbark takes both away.
 */
#include "game/screens/progress_meter.h"

#include <array>
#include <cmath>

#include "game/records/hero_cards.h"
#include "game/records/hero_kind.h"
#include "game/records/level_marks.h"
#include "game/records/level_record.h"
#include "game/records/show_hide.h"
#include "game/screens/menu_panels.h"

namespace fh {

namespace {

// The meter works while none of the levels counted as progress is current.
constexpr auto kMeterMarks = marksThrough<kProgressLevels>();

// The 10 that updateTierTwoLevel subtracts and the bounds 10 and 19 in kTiers are one below these
// two values; change them together.
constexpr float kTierTwoFrom = 11, kTopLevel = kProgressLevels;

using V = ScriptMYVector;
// Bars and pictures share one index order, the one Tier::shown uses. Member pointers let constant
// tables serve whichever instance is running.
const std::array<ObjRef V::*, 4> kBars = {&V::SliderNum, &V::SliderNum1, &V::SliderNum2,
                                          &V::SliderNum3};
const std::array<ObjRef V::*, 4> kPictures = {&V::SliderIm, &V::SliderIm1, &V::SliderIm2,
                                              &V::SliderIm3};

// Tiers by highest cleared level, bounds inclusive; the bar and picture of
// index `shown` are shown and the others hidden (index 1 is never shown).
struct Tier {
    float from, to;
    int shown;
    ObjRef V::*notice;  // null: no notice
    float V::*noticeShown;
    StoreKey V::*noticeKey;
};

}  // namespace

// The strings are the names scenes carry, some unlike the members ("VEc2" is tierTwoLevel), so
// renaming a member must leave its string alone.
void ScriptMYVector::bind(ClassBinder<ScriptMYVector>& b) {
    b.field("SliderNumS", &V::SliderNumS);
    b.field("SliderNumS1", &V::SliderNumS1);
    b.field("SliderNumS2", &V::SliderNumS2);
    b.field("SliderNumS3", &V::SliderNumS3);
    b.field("SliderNum", &V::SliderNum);
    b.field("SliderNum1", &V::SliderNum1);
    b.field("SliderNum2", &V::SliderNum2);
    b.field("SliderNum3", &V::SliderNum3);
    b.field("SliderIm", &V::SliderIm);
    b.field("SliderIm1", &V::SliderIm1);
    b.field("SliderIm2", &V::SliderIm2);
    b.field("SliderIm3", &V::SliderIm3);
    b.field("Mbark", &V::tierTwoNotice);
    b.field("Mbark2", &V::tierThreeNotice);
    b.field("VEctorNum", &V::highestCleared);
    b.field("VEc2", &V::tierTwoLevel);
    b.field("True", &V::unusedTrue);
    b.field("fa", &V::tierTwoNoticeShown);
    b.field("fa2", &V::tierThreeNoticeShown);
    b.field("numScriptMy", &V::unusedCount);
    b.op("ifff", &V::ifff, Access::Private);
    b.op("VEctor", &V::VEctor);
    b.op("Dilet", &V::Dilet);
    b.op("CMbark", &V::CMbark);
}

// Has to come before the first tick, which would otherwise store the fields' initial zeros over
// the saved values.
void ScriptMYVector::start() {
    highestCleared = store().getFloat(levelKey_);
    tierTwoNoticeShown = store().getFloat(faKey_);
    tierThreeNoticeShown = store().getFloat(fa2Key_);
}

void ScriptMYVector::tick() {
    auto* record = find<MobileNew>();
    if (!record) return;
    if (!record->noneCurrent(kMeterMarks)) return;
    store().setFloat(faKey_, tierTwoNoticeShown);
    store().setFloat(fa2Key_, tierThreeNoticeShown);
    // The flags are stored before this step and the level after it, so a failure at the top level
    // holds back the level and both sliders for this tick.
    if (!updateTierTwoLevel()) return;
    store().setFloat(levelKey_, highestCleared);
    if (!SliderNumS) return;
    SliderNumS->value = highestCleared;
    if (!SliderNumS2) return;
    SliderNumS2->value = tierTwoLevel;
    (void)showTier();
}

void ScriptMYVector::ifff() {
    (void)updateTierTwoLevel();
}

// Level 11 gives position 1, 15 gives 5 and 20 gives 10. Level 10, 12.5 or 21 leaves the last
// position unchanged.
bool ScriptMYVector::updateTierTwoLevel() {
    // Only the whole levels 11..20 move the tier-2 position.
    if (highestCleared >= kTierTwoFrom && highestCleared <= kTopLevel &&
        std::floor(highestCleared) == highestCleared)
        tierTwoLevel = highestCleared - 10;
    if (highestCleared != kTopLevel) return true;
    // At the top level the shop's Bnt card drops its not-owned image.
    auto* cards = find<ImgPay>();
    if (!cards) return false;
    return cards->showOwned(HeroKind::Bnt);
}

bool ScriptMYVector::showTier() {
    static const std::array<Tier, 3> kTiers = {{
        {1, 10, 0, nullptr, nullptr, nullptr},
        {kTierTwoFrom, 19, 2, &V::tierTwoNotice, &V::tierTwoNoticeShown, &V::faKey_},
        {kTopLevel, INFINITY, 3, &V::tierThreeNotice, &V::tierThreeNoticeShown, &V::fa2Key_},
    }};
    // One row at most applies per call: a jump from 10 straight to 20 shows the third tier's
    // notice and not the second's.
    for (const Tier& tier : kTiers) {
        if (highestCleared < tier.from || highestCleared > tier.to) continue;
        if (!showObjects(this->*kBars[tier.shown], this->*kPictures[tier.shown])) return false;
        for (int i = 0; i < 4; ++i)
            if (i != tier.shown && !hideObjects(this->*kBars[i])) return false;
        for (int i = 0; i < 4; ++i)
            if (i != tier.shown && !hideObjects(this->*kPictures[i])) return false;
        // The null test must come first: the first tier has no flag pointer either, and reading
        // through it would be undefined.
        if (!tier.notice || isMarked(this->*tier.noticeShown)) return true;
        if (!showObjects(this->*tier.notice)) return false;
        auto* menu = find<MobileLevele>();
        if (!menu) return false;
        if (!menu->coverMenu()) return false;
        // Marked only once the menu is covered, so a failure above leaves the notice to be tried
        // again. Stored here because tick has already written the old flag this frame.
        this->*tier.noticeShown = 2;
        store().setFloat(this->*tier.noticeKey, 2);
        return true;
    }
    // No row holds 0 or a value between rows such as 10.5; bars and pictures then stay as they
    // were.
    return true;
}

void ScriptMYVector::VEctor(float Ve) {
    highestCleared = Ve;
}

// The zero reaches the store at the next tick that gets that far.
void ScriptMYVector::Dilet() {
    highestCleared = 0;  // the notice flags stay
}

// Hides both notices without asking which one is up; the menu is uncovered only if that succeeded.
void ScriptMYVector::CMbark() {
    if (!hideObjects(tierTwoNotice, tierThreeNotice)) return;
    auto* menu = find<MobileLevele>();
    if (!menu) return;
    (void)menu->uncoverMenu();
}

}  // namespace fh
