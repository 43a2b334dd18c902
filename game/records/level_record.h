#pragma once
// The level progress record: per level n (1..26) the cleared mark B{n}b,
// the done mark B{n}t and the current-level mark B{n}v; level select and
// level cleared. Its menu side (the lock images of the level buttons, the
// progress meter, the one-time notices, the answer to a return-to-menu
// request) needs the screens above this layer, so it is done by a subclass
// there (game/screens/level_record_menu.*), the class the game registers
// as "MobileNew"; the record calls it through the hooks below.
#include <array>
#include <span>
#include <string>

#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace fh {

inline constexpr int kLevelCount = 26;
// The levels the menu counts as progress: the highest cleared level, the
// meter's tiers, the lock images the record keeps, and the marks the
// menu's components test for "no level current".
inline constexpr int kProgressLevels = 20;
// Levels 1..this have a level-cleared operation, so each numbered level
// opens the next; the arena (25) and the time trial (26) are never cleared.
inline constexpr int kLastClearableLevel = 24;

class MobileNew : public Component {
public:
    static void bind(ClassBinder<MobileNew>& b);

    ObjRef noticePanel;          // "Nsehi": the notice of levels 9 and 15
    ObjRef levelTenNoticePanel;  // "Nsehi2": the notice of level 10
    // "Nwdi1", "Nwdi2", "Nwdi3": 2 once the notice of level 9, 15, 10 was shown.
    int32_t levelNineNoticeShown = 0, levelFifteenNoticeShown = 0, levelTenNoticeShown = 0;
    std::array<ObjRef, 25> button{};     // B1..B24, index n
    std::array<ObjRef, 25> lockImage{};  // B2Im..B24Im, index n
    // Index n = level n; index 0 unused. Creation values as the game has them.
    std::array<int32_t, kLevelCount + 1> clearedMarks{0, 1, 1, 1, 1, 1};  // "B{n}b"
    std::array<int32_t, kLevelCount + 1> doneMarks{0, 1, 1, 1, 1, 1};     // "B{n}t"
    std::array<int32_t, kLevelCount + 1> currentMarks{0, 0, 0, 0, 1, 1};  // "B{n}v"
    // "False": set in a scene, every current mark is cleared at the next tick.
    bool clearCurrentAsked = false;

    int32_t current(int n) const { return currentMarks[n]; }
    // No level current by the given set of marks: all of them 0 (any other
    // value, 1 included, counts as current here).
    bool noneCurrent(std::span<const int> levels) const;

    void start() override;
    void tick() override;

    void iffff();              // highest cleared level into the progress meter
    void Dilet();              // progress reset of levels 1..24
    void CNsehi();             // closes the notices
    void selectLevel(int n);   // b1..b26: enter level n when unlocked
    void levelCleared(int n);  // B1bt..B24bt: mark level n cleared, once

    // Level select's unlock rule and the scene of each level number.
    bool unlocked(int n) const;
    static std::string sceneOf(int n);

protected:
    // Every current mark to 0, in the fields and the store.
    void clearCurrent();

    // The menu side's steps, in the order the record's calls run them;
    // false when a lookup found nothing, which ends the whole call (the
    // game's rule). The record alone (no menu side) has nothing to do.
    [[nodiscard]] virtual bool refreshLocks() { return true; }   // lock images, then the meter
    [[nodiscard]] virtual bool updateHighest() { return true; }  // the progress meter
    // A return-to-menu request of the in-level controls clears the marks.
    [[nodiscard]] virtual bool answerReturnRequest() { return true; }
    [[nodiscard]] virtual bool showNotices() { return true; }
    virtual void closeNotices() {}

private:
    void iff();
};

}  // namespace fh
