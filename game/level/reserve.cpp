#include "game/level/reserve.h"

#include "game/level/enemy_health.h"

namespace fh {

void Reserve::bind(ClassBinder<Reserve>& b) {
    b.field("every", &Reserve::every);
    b.field("first", &Reserve::first);
    b.field("most", &Reserve::most);
    b.field("doorA", &Reserve::doorA);
    b.field("doorB", &Reserve::doorB);
    b.field("lasts", &Reserve::lasts);
    b.field("released", &Reserve::released);
}

void Reserve::takeBackOld() {
    float dt = deltaTime();
    for (auto it = out_.begin(); it != out_.end();) {
        SceneObject* o = it->first.get();
        it->second += dt;
        bool gone = !o || o->destroyed() || !o->shownSelf();
        if (!gone && lasts > 0 && it->second >= lasts) {
            o->hide();
            gone = true;
        }
        it = gone ? out_.erase(it) : it + 1;
    }
}

void Reserve::tick() {
    // Only the very first wait is `first`: a wait that ran out while the
    // floor was full lets the next one in as soon as there is room.
    if (!begun_) wait_ = first;
    begun_ = true;
    takeBackOld();
    wait_ -= deltaTime();
    if (wait_ > 0) return;
    const auto& children = object().children();
    int inPlay = 0;
    for (SceneObject* child : children)
        if (!child->destroyed() && child->shownSelf()) ++inPlay;
    if (inPlay >= most || children.empty()) return;
    // The next hidden child after the last release, so the places take turns.
    SceneObject* next = nullptr;
    for (size_t i = 0; i < children.size() && !next; ++i) {
        SceneObject* c = children[(cursor_ + i) % children.size()];
        if (!c->destroyed() && !c->shownSelf()) {
            next = c;
            cursor_ = (cursor_ + i + 1) % children.size();
        }
    }
    if (!next) return;
    wait_ = every;
    SceneObject* door = (released % 2 == 0 ? doorA : doorB).get();
    if (!door) door = doorA.get();
    if (door) {
        Vec3 at = door->position();
        next->setPosition({at.x, at.y, next->position().z});
    }
    // A guard beaten earlier comes back whole.
    if (auto* health = next->get<EnemyHealth>()) health->rise();
    next->show();
    out_.emplace_back(next, 0.0f);
    ++released;
}

}  // namespace fh
