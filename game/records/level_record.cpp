#include "game/records/level_record.h"

#include "game/records/mark_keys.h"
#include "game/records/store_keys.h"

namespace fh {

namespace {
// The progress reset clears the numbered levels; 25 and 26 keep their marks.
constexpr int kLastResetLevel = 24;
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
    if (!answerReturnRequest()) return;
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
    closeNotices();
}

}  // namespace fh
