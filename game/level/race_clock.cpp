#include "game/level/race_clock.h"

#include <cmath>
#include <cstdio>

#include "game/level/hero_health.h"
#include "game/level/level_goal.h"

namespace fh {

void RaceClock::bind(ClassBinder<RaceClock>& b) {
    b.field("seconds", &RaceClock::seconds);
    b.field("late", &RaceClock::late);
    b.field("left", &RaceClock::left);
}

std::string RaceClock::format(float secondsLeft) {
    int tenths = static_cast<int>(std::ceil(std::fmax(secondsLeft, 0.0f) * 10 - 1e-3f));
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d.%d", tenths / 600, tenths / 10 % 60, tenths % 10);
    return text;
}

void RaceClock::start() {
    label_ = sibling<Label>();
    left = seconds;
    if (label_) label_->text = format(left);
}

namespace {

// The run is over once the hero is knocked out: the clock stops with it
// rather than running on, under the game-over panel, to a red 0:00.0.
bool heroKnockedOut(const Component& from) {
    for (HeroKind k : kAllHeroes) {
        const HeroHealth* health = findHeroHealth(from, k);
        if (health && health->isDead) return true;
    }
    return false;
}

}  // namespace

void RaceClock::tick() {
    if (stopped_ || !label_) return;
    auto* goal = find<Coll>();
    if ((goal && goal->goalReached) || heroKnockedOut(*this)) {
        stopped_ = true;
        return;
    }
    left = std::fmax(left - deltaTime(), 0.0f);
    label_->text = format(left);
    if (left <= 0) label_->color = late;
}

}  // namespace fh
