#include "game/level/guard_pack.h"

#include <algorithm>
#include <vector>

#include "game/level/enemy_ai.h"

namespace fh {

namespace {
// Every chase behaviour (one per hero kind) of every guard of the pack.
std::vector<EnemyAI*> guardsOf(SceneObject& pack) {
    std::vector<EnemyAI*> out;
    for (SceneObject* guard : pack.children())
        for (auto& c : guard->components())
            if (auto* ai = dynamic_cast<EnemyAI*>(c.get())) out.push_back(ai);
    return out;
}
}  // namespace

void GuardPack::bind(ClassBinder<GuardPack>& b) {
    b.field("alarm", &GuardPack::alarm);
    b.field("raised", &GuardPack::raised_, Access::Private);
}

void GuardPack::tick() {
    if (raised_) return;
    std::vector<EnemyAI*> guards = guardsOf(object());
    if (std::none_of(guards.begin(), guards.end(), [](EnemyAI* ai) { return ai->isAlerted(); }))
        return;
    raised_ = true;
    for (EnemyAI* ai : guards) ai->alertRange = std::max(ai->alertRange, alarm);
    log("pack");
}

}  // namespace fh
