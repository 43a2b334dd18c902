#include "game/records/level_record.h"

#include "game/records/hero_kind.h"
#include "game/records/level_marks.h"
#include "game/records/mark_keys.h"
#include "game/records/show_hide.h"
#include "game/records/store_keys.h"
#include "game/screens/in_level_controls.h"
#include "game/screens/menu_panels.h"
#include "game/screens/progress_meter.h"

namespace fh {

namespace {

// The record's own "no level current" set: the levels that can be cleared,
// and the two that are always open.
constexpr auto kMenuMarks = marksThrough<kClearableLevels, 25, 26>();

// Lock images exist on buttons 2..24; only 2..20 follow their level.
constexpr int kFirstLock = 2, kLastFollowedLock = kClearableLevels;
// The progress reset clears the numbered levels; 25 and 26 keep their marks.
constexpr int kLastResetLevel = 24;

// The one-time notices, first match wins: a higher cleared level masks
// the lower notices.
struct Notice {
    int level;
    int32_t MobileNew::*shownFlag;
    ObjRef MobileNew::*panel;
};
constexpr std::array<Notice, 3> kNotices = {{
    {15, &MobileNew::Nwdi2, &MobileNew::Nsehi},
    {10, &MobileNew::Nwdi3, &MobileNew::Nsehi2},
    {9, &MobileNew::Nwdi1, &MobileNew::Nsehi},
}};

}  // namespace

const MarkKeys& markKeys() {
    static const MarkKeys keys{keyFamily("B{}b", kLevelCount), keyFamily("B{}t", kLevelCount),
                               keyFamily("B{}v", kLevelCount), keyFamily("Nwdi{}", 3)};
    return keys;
}

void MobileNew::bind(ClassBinder<MobileNew>& b) {
    b.field("Nsehi", &MobileNew::Nsehi);
    b.field("Nsehi2", &MobileNew::Nsehi2);
    b.field("Nwdi1", &MobileNew::Nwdi1);
    b.field("Nwdi2", &MobileNew::Nwdi2);
    b.field("Nwdi3", &MobileNew::Nwdi3);
    b.fieldFamily("B{}", &MobileNew::button, 1, 24);
    b.fieldFamily("B{}Im", &MobileNew::lockImage, 2, 24);
    b.fieldFamily("B{}b", &MobileNew::Bb, 1, kLevelCount);
    // Done marks: private for level 4 and 6..24.
    b.fieldFamily("B{}t", &MobileNew::Bt, 1, 3);
    b.fieldFamily("B{}t", &MobileNew::Bt, 4, 4, Access::Private);
    b.fieldFamily("B{}t", &MobileNew::Bt, 5, 5);
    b.fieldFamily("B{}t", &MobileNew::Bt, 6, 24, Access::Private);
    b.fieldFamily("B{}t", &MobileNew::Bt, 25, kLevelCount);
    b.fieldFamily("B{}v", &MobileNew::Bv, 1, kLevelCount);
    b.field("False", &MobileNew::False);
    b.op("iffff", &MobileNew::iffff);
    b.op("iff", &MobileNew::iff, Access::Private);
    b.op("Dilet", &MobileNew::Dilet);
    b.op("CNsehi", &MobileNew::CNsehi);
    b.opFamily("b{}", 1, kLevelCount, &MobileNew::selectLevel);
    b.opFamily("B{}bt", 1, kClearableLevels, &MobileNew::levelCleared);
}

bool MobileNew::noneCurrent(std::span<const int> levels) const {
    for (int n : levels)
        if (Bv[n] != 0) return false;
    return true;
}

void MobileNew::start() {
    const MarkKeys& k = markKeys();
    Store& s = store();
    for (int n = 1; n <= kLevelCount; ++n) Bb[n] = s.getInt(k.b[n]);
    Nwdi1 = s.getInt(k.nwdi[1]);
    Nwdi2 = s.getInt(k.nwdi[2]);
    Nwdi3 = s.getInt(k.nwdi[3]);
    for (int n = 1; n <= kLevelCount; ++n) Bt[n] = s.getInt(k.t[n]);
    for (int n = 1; n <= kLevelCount; ++n) Bv[n] = s.getInt(k.v[n]);
    iffff();
}

void MobileNew::tick() {
    const MarkKeys& k = markKeys();
    Store& s = store();
    // Cleared and done marks: the store is the truth.
    for (int n = 1; n <= kLevelCount; ++n) Bb[n] = s.getInt(k.b[n]);
    for (int n = 1; n <= kLevelCount; ++n) Bt[n] = s.getInt(k.t[n]);
    for (int n = 1; n <= kLevelCount; ++n) s.setInt(k.b[n], Bb[n]);
    s.setInt(k.nwdi[1], Nwdi1);
    s.setInt(k.nwdi[2], Nwdi2);
    s.setInt(k.nwdi[3], Nwdi3);
    for (int n = 1; n <= kLevelCount; ++n) s.setInt(k.t[n], Bt[n]);
    // Current marks: the fields are the truth (level select, gates, restarts).
    for (int n = 1; n <= kLevelCount; ++n) s.setInt(k.v[n], Bv[n]);

    if (!refreshLocks()) return;

    // Back from a level: the in-level controls asked to clear the current level.
    auto* controls = find<MobileGood>();
    if (!controls) return;
    if (isMarked(controls->True)) {
        log("trrrrrrue");
        clearCurrent();
        controls->True = 0;
    }
    if (False) {
        clearCurrent();
        False = false;
    }
    (void)showNotices();
}

void MobileNew::iff() {
    (void)refreshLocks();
}

void MobileNew::iffff() {
    (void)updateHighest();
}

bool MobileNew::refreshLocks() {
    auto* record = find<MobileNew>();
    if (!record) return false;
    if (!record->noneCurrent(kMenuMarks)) return true;
    for (int n = kFirstLock; n <= kLastFollowedLock; ++n) {
        const ObjRef& lock = lockImage[n];
        if (!lock) return false;
        lock->setShown(!isMarked(Bb[n - 1]));
    }
    return updateHighest();
}

bool MobileNew::updateHighest() {
    auto* record = find<MobileNew>();
    if (!record) return false;
    if (!record->noneCurrent(kMenuMarks)) return true;
    int highest = 0;
    for (int n = kClearableLevels; n >= 2 && highest == 0; --n)
        if (isMarked(Bb[n])) highest = n;
    if (highest == 0) {
        // Level 1 counts only when exactly cleared; an odd value changes nothing.
        if (Bb[1] == 0) {
            auto* meter = find<ScriptMYVector>();
            if (!meter) return false;
            meter->VEctorNum = 0;
            return true;
        }
        if (!isMarked(Bb[1])) return true;
        highest = 1;
    }
    auto* meter = find<ScriptMYVector>();
    if (!meter) return false;
    if (meter->VEctorNum != static_cast<float>(highest)) meter->VEctorNum = highest;
    return true;
}

bool MobileNew::showNotices() {
    for (const Notice& notice : kNotices) {
        if (!isMarked(Bb[notice.level])) continue;
        if (isMarked(this->*notice.shownFlag)) return true;
        if (!showObjects(this->*notice.panel)) return false;
        auto* menu = find<MobileLevele>();
        if (!menu) return false;
        if (!menu->coverMenu()) return false;
        this->*notice.shownFlag = 2;  // stored by the next tick
        return true;
    }
    return true;
}

void MobileNew::clearCurrent() {
    const MarkKeys& k = markKeys();
    for (int n = 1; n <= kLevelCount; ++n) {
        Bv[n] = 0;
        store().setInt(k.v[n], 0);
    }
}

void MobileNew::Dilet() {
    // Levels 25 and 26, the current marks and the notice flags are kept.
    const MarkKeys& k = markKeys();
    for (int n = 1; n <= kLastResetLevel; ++n) {
        Bb[n] = 0;
        Bt[n] = 0;
        store().setInt(k.b[n], 0);
        store().setInt(k.t[n], 0);
    }
}

void MobileNew::CNsehi() {
    if (!hideObjects(Nsehi, Nsehi2)) return;
    auto* menu = find<MobileLevele>();
    if (!menu) return;
    (void)menu->uncoverMenu();
}

}  // namespace fh
