/*
 * Copies the level goal's enemiesDefeated, cut to a whole number, into the sibling label, and
 * rewrites the text only when that number changes.
 */
#include "game/level/beaten_count.h"

#include <string>

#include "game/level/level_goal.h"

namespace fh {

void BeatenCount::bind(ClassBinder<BeatenCount>&) {}

void BeatenCount::start() {
    label_ = sibling<Label>();
}

void BeatenCount::tick() {
    auto* goal = find<Coll>();
    if (!label_ || !goal) return;
    int beaten = static_cast<int>(goal->enemiesDefeated);
    if (beaten == shown_) return;
    shown_ = beaten;
    label_->text = std::to_string(beaten);
}

}  // namespace fh
