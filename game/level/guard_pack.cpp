#include "game/level/guard_pack.h"

#include <algorithm>

#include "game/level/enemy_ai.h"

namespace fh {

namespace {
// Every chase behaviour (one per hero kind) of every guard of the pack, in
// place: the pack asks in every frame, so it keeps no list.
template <class Visit>
void eachGuard(SceneObject& pack, Visit visit) {
    for (SceneObject* guard : pack.children())
        for (auto& c : guard->components())
            if (auto* ai = dynamic_cast<EnemyAI*>(c.get())) visit(*ai);
}
}  // namespace

void GuardPack::bind(ClassBinder<GuardPack>& b) {
    b.field("alarm", &GuardPack::alarm);
    b.field("raised", &GuardPack::raised_, Access::Private);
}

void GuardPack::tick() {
    if (raised_) return;
    bool alerted = false;
    eachGuard(object(), [&alerted](EnemyAI& ai) { alerted = alerted || ai.isAlerted(); });
    if (!alerted) return;
    raised_ = true;
    eachGuard(object(), [this](EnemyAI& ai) { ai.alertRange = std::max(ai.alertRange, alarm); });
    log("pack");
}

}  // namespace fh
