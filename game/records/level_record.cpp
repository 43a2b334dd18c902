/*
 * Keeps the cleared, done and current marks of the levels in step with the store. The start loads
 * them, and each tick then reads cleared and done marks back from the store but writes the current
 * marks out from the fields. Code that changes a mark must therefore write the side that wins, or
 * the next tick undoes the change. After the marks, the tick goes on to the locks, the return
 * request, a requested clearing and the notices.
 */
#include "game/records/level_record.h"

#include "game/records/mark_keys.h"
#include "game/records/store_keys.h"

namespace fh {

namespace {
// The progress reset clears the numbered levels; 25 and 26 keep their marks.
constexpr int kLastResetLevel = 24;
}  // namespace

const MarkKeys& markKeys() {
    // Built once, at the first call. The lists are read by level or notice number starting at 1,
    // so b[7] is the key of clearedMarks[7].
    static const MarkKeys keys{keyFamily("B{}b", kLevelCount), keyFamily("B{}t", kLevelCount),
                               keyFamily("B{}v", kLevelCount), keyFamily("Nwdi{}", 3)};
    return keys;
}

void MobileNew::bind(ClassBinder<MobileNew>& b) {
    b.field("Nsehi", &MobileNew::noticePanel);
    b.field("Nsehi2", &MobileNew::levelTenNoticePanel);
    b.field("Nwdi1", &MobileNew::levelNineNoticeShown);
    b.field("Nwdi2", &MobileNew::levelFifteenNoticeShown);
    b.field("Nwdi3", &MobileNew::levelTenNoticeShown);
    b.fieldFamily("B{}", &MobileNew::button, 1, 24);
    b.fieldFamily("B{}Im", &MobileNew::lockImage, 2, 24);
    b.fieldFamily("B{}b", &MobileNew::clearedMarks, 1, kLevelCount);
    // Done marks: private for level 4 and 6..24.
    b.fieldFamily("B{}t", &MobileNew::doneMarks, 1, 3);
    b.fieldFamily("B{}t", &MobileNew::doneMarks, 4, 4, Access::Private);
    b.fieldFamily("B{}t", &MobileNew::doneMarks, 5, 5);
    b.fieldFamily("B{}t", &MobileNew::doneMarks, 6, 24, Access::Private);
    b.fieldFamily("B{}t", &MobileNew::doneMarks, 25, kLevelCount);
    b.fieldFamily("B{}v", &MobileNew::currentMarks, 1, kLevelCount);
    b.field("False", &MobileNew::clearCurrentAsked);
    b.op("iffff", &MobileNew::iffff);
    b.op("iff", &MobileNew::iff, Access::Private);
    b.op("Dilet", &MobileNew::Dilet);
    b.op("CNsehi", &MobileNew::CNsehi);
    b.opFamily("b{}", 1, kLevelCount, &MobileNew::selectLevel);
    b.opFamily("B{}bt", 1, kLastClearableLevel, &MobileNew::levelCleared);
}

// A nonzero mark counts as current here, not just 2. Each number is used directly as an index, so
// a list may hold only valid level numbers; an empty list gives true.
bool MobileNew::noneCurrent(std::span<const int> levels) const {
    for (int n : levels)
        if (currentMarks[n] != 0) return false;
    return true;
}

void MobileNew::start() {
    const MarkKeys& k = markKeys();
    Store& s = store();
    for (int n = 1; n <= kLevelCount; ++n) clearedMarks[n] = s.getInt(k.b[n]);
    levelNineNoticeShown = s.getInt(k.nwdi[1]);
    levelFifteenNoticeShown = s.getInt(k.nwdi[2]);
    levelTenNoticeShown = s.getInt(k.nwdi[3]);
    for (int n = 1; n <= kLevelCount; ++n) doneMarks[n] = s.getInt(k.t[n]);
    for (int n = 1; n <= kLevelCount; ++n) currentMarks[n] = s.getInt(k.v[n]);
    iffff();
}

void MobileNew::tick() {
    const MarkKeys& k = markKeys();
    Store& s = store();
    // Cleared and done marks: the store is the truth.
    for (int n = 1; n <= kLevelCount; ++n) clearedMarks[n] = s.getInt(k.b[n]);
    for (int n = 1; n <= kLevelCount; ++n) doneMarks[n] = s.getInt(k.t[n]);
    for (int n = 1; n <= kLevelCount; ++n) s.setInt(k.b[n], clearedMarks[n]);
    s.setInt(k.nwdi[1], levelNineNoticeShown);
    s.setInt(k.nwdi[2], levelFifteenNoticeShown);
    s.setInt(k.nwdi[3], levelTenNoticeShown);
    for (int n = 1; n <= kLevelCount; ++n) s.setInt(k.t[n], doneMarks[n]);
    // Current marks: the fields are the truth (level select, gates, restarts).
    for (int n = 1; n <= kLevelCount; ++n) s.setInt(k.v[n], currentMarks[n]);

    // When either step returns false the tick ends here, and a pending clear request stays set for
    // a later tick.
    if (!refreshLocks()) return;
    if (!answerReturnRequest()) return;
    if (clearCurrentAsked) {
        clearCurrent();
        clearCurrentAsked = false;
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
        currentMarks[n] = 0;
        // The tick has already stored the old marks by the time it calls this, so without this
        // write they would stay in the store until the next tick.
        store().setInt(k.v[n], 0);
    }
}

void MobileNew::Dilet() {
    // Levels 25 and 26, the current marks and the notice flags are kept.
    const MarkKeys& k = markKeys();
    for (int n = 1; n <= kLastResetLevel; ++n) {
        clearedMarks[n] = 0;
        doneMarks[n] = 0;
        // The store write is what makes the reset last, because the tick reloads these marks from
        // there. The fields are zeroed as well so that readers before that tick see the reset.
        store().setInt(k.b[n], 0);
        store().setInt(k.t[n], 0);
    }
}

void MobileNew::CNsehi() {
    closeNotices();
}

}  // namespace fh
