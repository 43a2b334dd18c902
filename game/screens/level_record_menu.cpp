#include "game/screens/level_record_menu.h"

#include "game/records/hero_kind.h"
#include "game/records/level_marks.h"
#include "game/records/show_hide.h"
#include "game/screens/in_level_controls.h"
#include "game/screens/menu_panels.h"
#include "game/screens/progress_meter.h"

namespace fh {

namespace {

// The record's own "no level current" set: the levels counted as progress,
// and the two that are always open.
constexpr auto kMenuMarks = marksThrough<kProgressLevels, 25, 26>();

// Lock images exist on buttons 2..24; only 2..20 follow their level.
constexpr int kFirstLock = 2, kLastFollowedLock = kProgressLevels;

// The one-time notices, first match wins: a higher cleared level masks
// the lower notices.
struct Notice {
    int level;
    int32_t MobileNew::*shownFlag;
    ObjRef MobileNew::*panel;
};
constexpr std::array<Notice, 3> kNotices = {{
    {15, &MobileNew::levelFifteenNoticeShown, &MobileNew::noticePanel},
    {10, &MobileNew::levelTenNoticeShown, &MobileNew::levelTenNoticePanel},
    {9, &MobileNew::levelNineNoticeShown, &MobileNew::noticePanel},
}};

}  // namespace

std::unique_ptr<MobileNew> makeLevelRecordMenu() {
    return std::make_unique<LevelRecordMenu>();
}

bool LevelRecordMenu::refreshLocks() {
    auto* record = find<MobileNew>();
    if (!record) return false;
    if (!record->noneCurrent(kMenuMarks)) return true;
    for (int n = kFirstLock; n <= kLastFollowedLock; ++n) {
        const ObjRef& lock = lockImage[n];
        if (!lock) return false;
        lock->setShown(!isMarked(clearedMarks[n - 1]));
    }
    return updateHighest();
}

bool LevelRecordMenu::updateHighest() {
    auto* record = find<MobileNew>();
    if (!record) return false;
    if (!record->noneCurrent(kMenuMarks)) return true;
    int highest = 0;
    for (int n = kProgressLevels; n >= 2 && highest == 0; --n)
        if (isMarked(clearedMarks[n])) highest = n;
    if (highest == 0) {
        // Level 1 counts only when exactly cleared; an odd value changes nothing.
        if (clearedMarks[1] == 0) {
            auto* meter = find<ScriptMYVector>();
            if (!meter) return false;
            meter->highestCleared = 0;
            return true;
        }
        if (!isMarked(clearedMarks[1])) return true;
        highest = 1;
    }
    auto* meter = find<ScriptMYVector>();
    if (!meter) return false;
    if (meter->highestCleared != static_cast<float>(highest)) meter->highestCleared = highest;
    return true;
}

bool LevelRecordMenu::answerReturnRequest() {
    // Back from a level: the in-level controls asked to clear the current level.
    auto* controls = find<MobileGood>();
    if (!controls) return false;
    if (isMarked(controls->returnToMenu)) {
        log("trrrrrrue");
        clearCurrent();
        controls->returnToMenu = 0;
    }
    return true;
}

bool LevelRecordMenu::showNotices() {
    for (const Notice& notice : kNotices) {
        if (!isMarked(clearedMarks[notice.level])) continue;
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

void LevelRecordMenu::closeNotices() {
    if (!hideObjects(noticePanel, levelTenNoticePanel)) return;
    auto* menu = find<MobileLevele>();
    if (!menu) return;
    (void)menu->uncoverMenu();
}

}  // namespace fh
