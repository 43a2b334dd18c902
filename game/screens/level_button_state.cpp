#include "game/screens/level_button_state.h"

#include <string>

#include "game/records/hero_kind.h"
#include "game/records/level_record.h"

namespace fh {

namespace {

std::string stateProblem(const LevelButtonState& s) {
    if (s.level < 1 || s.level > kLevelCount)
        return "LevelButtonState.level must be a level number from 1 to " +
               std::to_string(kLevelCount);
    return {};
}

void showIf(const ObjRef& o, bool shown) {
    if (o) o->setShown(shown);
}

}  // namespace

void LevelButtonState::bind(ClassBinder<LevelButtonState>& b) {
    b.field("level", &LevelButtonState::level);
    b.field("lock", &LevelButtonState::lock);
    b.field("cleared", &LevelButtonState::cleared);
    b.check(&stateProblem);
}

void LevelButtonState::tick() {
    auto* record = find<MobileNew>();
    if (!record) return;
    // A locked button does nothing when tapped, so its lock wins over a
    // cleared mark that an odd store may hold for it.
    const bool open = record->unlocked(level);
    showIf(lock, !open);
    showIf(cleared, open && isMarked(record->clearedMarks[level]));
}

}  // namespace fh
