// Level select (b1..b26) and level cleared (B1bt..B24bt): one rule each,
// with the departures of single members in the tables below.
#include <algorithm>
#include <string>

#include "game/records/hero_kind.h"
#include "game/records/level_record.h"
#include "game/records/mark_keys.h"
#include "platform/core/engine.h"

namespace fh {

namespace {

// Levels that need no cleared level before them.
constexpr std::array kAlwaysOpen = {1, 25, 26};

struct NamedScene {
    int level;
    const char* scene;
};
// Levels whose scene is not "Levele{n}".
constexpr std::array<NamedScene, 2> kNamedScenes = {{{25, "noEnd"}, {26, "Time"}}};

// The debug line of each level-cleared operation, by level.
constexpr std::array<const char*, kLastClearableLevel + 1> kClearedLog = {
    "",  "1", "Good", "3", "2", "2", "2", "7",  "8",  "9",  "10", "11", "2",
    "2", "2", "2",    "6", "7", "8", "9", "20", "21", "22", "23", "24"};

// Levels whose level-cleared operation also stores the cleared current
// mark at once (the others leave it to the record's next tick).
constexpr std::array kStoresCurrentAtOnce = {8};

template <class A>
bool contains(const A& table, int n) {
    return std::find(table.begin(), table.end(), n) != table.end();
}

}  // namespace

bool MobileNew::unlocked(int n) const {
    return contains(kAlwaysOpen, n) || isMarked(clearedMarks[n - 1]);
}

std::string MobileNew::sceneOf(int n) {
    for (const NamedScene& s : kNamedScenes)
        if (s.level == n) return s.scene;
    return "Levele" + std::to_string(n);
}

void MobileNew::selectLevel(int n) {
    if (!unlocked(n)) return;
    // Only the level entered is current: a mark left by a run that never came
    // back to the menu (the game closed inside a level) would otherwise put
    // that level's rules, such as level 11's camera heights, on this one.
    // Stored by this frame's tick, before the scene changes.
    for (int m = 1; m <= kLevelCount; ++m) currentMarks[m] = m == n ? 2 : 0;
    // Time runs once the level is entered, not under a menu whose load failed.
    engine().loadScene(sceneOf(n), 1.0f);
}

void MobileNew::levelCleared(int n) {
    if (isMarked(doneMarks[n])) return;
    doneMarks[n] = 2;
    clearedMarks[n] = 2;
    currentMarks[n] = 0;
    // The record rereads these marks every tick, so they are stored now.
    const MarkKeys& k = markKeys();
    store().setInt(k.b[n], 2);
    if (contains(kStoresCurrentAtOnce, n)) store().setInt(k.v[n], 0);
    store().setInt(k.t[n], 2);
    log(kClearedLog[n]);
}

}  // namespace fh
