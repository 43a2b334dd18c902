/*
 * Keeps a scene's objects and carries out its starts, ticks, timed sequences and delayed removals.
 * owned_ holds the objects, while order_, ticking_, unstarted_ and byClass_ hold plain pointers
 * into them. Creating an object or adding a component only sets dirtyIndex_; the next runStarts
 * rebuilds the lists through finishBuilding, and until then ticks and class lookups miss the
 * newcomer. processRemovals works the other way, marking objects destroyed and dropping their
 * pointers from the lists.
 */
#include "platform/core/scene.h"

#include <algorithm>

#include "platform/core/component.h"
#include "platform/core/engine.h"

namespace fh {

Scene::Scene(Engine& engine, std::string name, int buildIndex)
    : engine_(engine),
      registry_(&engine.registry()),
      name_(std::move(name)),
      buildIndex_(buildIndex) {}

Scene::~Scene() = default;

// The new object goes to the end of order_, so findObject sees it at once, but it stands behind
// its parent's subtree only after the next finishBuilding.
SceneObject* Scene::createObject(std::string name, SceneObject* parent) {
    owned_.push_back(std::make_unique<SceneObject>(this, std::move(name)));
    SceneObject* o = owned_.back().get();
    if (parent) o->setParent(parent);
    order_.push_back(o);
    dirtyIndex_ = true;
    return o;
}

Component* Scene::addComponent(SceneObject& obj, const ClassInfo& cls) {
    auto c = engine_.registry().create(cls);
    Component* raw = obj.addComponent(std::move(c));
    dirtyIndex_ = true;
    return raw;
}

void Scene::finishBuilding() {
    // Parents come before their children and siblings keep their order: the
    // scene-file order that starts and ticks follow.
    std::vector<SceneObject*> roots, ordered;
    for (auto* o : order_)
        if (!o->parent()) roots.push_back(o);
    auto visit = [&](auto&& self, SceneObject* o) -> void {
        // Stopping here leaves out the whole subtree, which fits markDestroyed, as that marks the
        // children too.
        if (o->destroyed()) return;
        ordered.push_back(o);
        for (auto* c : o->children()) self(self, c);
    };
    for (auto* r : roots) visit(visit, r);
    order_ = std::move(ordered);
    ticking_.clear();
    unstarted_.clear();
    // Indexed by class id. Before the first build the table is empty, which is why findFirst and
    // componentsOf check the id against its size.
    byClass_.assign(engine_.registry().size(), {});
    for (auto* o : order_)
        for (auto& c : o->components()) {
            if (c->ticks_) ticking_.push_back(c.get());
            // Components that have started stay out of the queue, so a rebuild in the middle of
            // play doesn't start them twice.
            if (!c->started_) unstarted_.push_back(c.get());
            byClass_[c->classInfo().id].push_back(c.get());
        }
    dirtyIndex_ = false;
}

SceneObject* Scene::findObject(std::string_view nameOrPath, bool* ambiguous) const {
    if (ambiguous) *ambiguous = false;
    if (nameOrPath.find('/') != std::string_view::npos) {
        SceneObject* cur = nullptr;
        size_t start = 0;
        // One path part per round: for "Parent/Child" the first is "Parent" among the roots, then
        // start becomes 7 and "Child" is sought among its children. A part without a match ends
        // the search with null.
        while (start <= nameOrPath.size()) {
            size_t end = nameOrPath.find('/', start);
            std::string_view part =
                nameOrPath.substr(start, end == std::string_view::npos ? end : end - start);
            SceneObject* next = nullptr;
            if (!cur) {
                for (auto* o : order_)
                    if (!o->parent() && o->name() == part) {
                        next = o;
                        break;
                    }
            } else {
                for (auto* c : cur->children())
                    if (c->name() == part && !c->destroyed()) {
                        next = c;
                        break;
                    }
            }
            if (!next) return nullptr;
            cur = next;
            if (end == std::string_view::npos) break;
            start = end + 1;
        }
        return cur;
    }
    SceneObject* found = nullptr;
    for (auto* o : order_) {
        if (o->name() != nameOrPath || o->destroyed()) continue;
        // A second match sets the flag, yet the first in order_ is still returned, so a caller
        // that needs a unique name must pass ambiguous.
        if (found) {
            if (ambiguous) *ambiguous = true;
            return found;
        }
        found = o;
    }
    return found;
}

Component* Scene::findFirst(const ClassInfo& cls) const {
    if (cls.id >= byClass_.size()) return nullptr;
    for (auto* c : byClass_[cls.id])
        if (c->object().live()) return c;
    return nullptr;
}

const std::vector<Component*>& Scene::componentsOf(const ClassInfo& cls) const {
    static const std::vector<Component*> none;
    return cls.id < byClass_.size() ? byClass_[cls.id] : none;
}

void Scene::destroy(SceneObject& obj, double delaySeconds) {
    // Only queued: even with no delay the object stays until processRemovals runs. Negative delays
    // become 0 because a value below zero marks a finished entry there.
    removals_.push_back({&obj, std::max(0.0, delaySeconds)});
}

void Scene::run(Component& owner, Sequence seq) {
    running_.push_back({&owner, std::move(seq)});
    // frame_ is the frame last given to advanceSequences. With frame 8's pass still to come it is
    // 7, so a first wait already counts in frame 8; started during that pass, it counts from 9.
    step(running_.back(), frame_);
}

void Scene::runStarts() {
    if (dirtyIndex_) finishBuilding();
    if (unstarted_.empty()) return;
    // A start call may show further objects; index-based so they are seen.
    for (size_t i = 0; i < unstarted_.size(); ++i) {
        Component* c = unstarted_[i];
        if (!c->started_ && c->object().live()) {
            // Set before the call, so a start pass entered from within start() would not start
            // this component again.
            c->started_ = true;
            c->start();
        }
    }
    // Components whose object isn't live yet stay queued and start in a later pass.
    std::erase_if(unstarted_, [](Component* c) { return c->started_; });
}

void Scene::runTicks(TickOrder order) {
    auto tickOne = [](Component* c) {
        if (c->started_ && c->enabled_ && c->object().live()) c->tick();
    };
    if (order == TickOrder::Reverse) {
        // The test comes before the decrement, so three entries run as 2, 1, 0 and an empty list
        // runs none, without the unsigned index wrapping inside the loop.
        for (size_t i = ticking_.size(); i-- > 0;) tickOne(ticking_[i]);
    } else {
        for (size_t i = 0; i < ticking_.size(); ++i) tickOne(ticking_[i]);
    }
}

void Scene::step(Running& r, uint64_t frame) {
    const auto& steps = r.seq.steps();
    while (r.next < steps.size()) {
        const auto& s = steps[r.next];
        switch (s.kind) {
            case Sequence::Step::Kind::Then:
                ++r.next;
                if (s.action) s.action();
                if (r.owner->object().destroyed()) {
                    r.done = true;
                    return;
                }
                break;
            case Sequence::Step::Kind::Wait:
            case Sequence::Step::Kind::NextFrame:
            case Sequence::Step::Kind::Until:
                // next stays on the waiting step; advanceSequences judges it from the following
                // frame on and moves past it.
                r.resumeFrom = frame + 1;
                r.elapsed = 0;
                return;
        }
    }
    r.done = true;
}

void Scene::advanceSequences(double scaledDt, uint64_t frame) {
    frame_ = frame;
    // Sequences started during this pass begin counting next frame.
    size_t count = running_.size();
    for (size_t i = 0; i < count; ++i) {
        Running& r = running_[i];
        if (r.done || frame < r.resumeFrom) continue;
        if (r.owner->object().destroyed()) {
            r.done = true;
            continue;
        }
        // Skipped before any time is added, so a wait stands still while its owner isn't live.
        if (!r.owner->object().live()) continue;
        const auto& s = r.seq.steps()[r.next];
        bool go = false;
        if (s.kind == Sequence::Step::Kind::Wait) {
            r.elapsed += scaledDt;
            // The small margin absorbs rounding: ten frames of 0.1 add up to slightly less than 1
            // and still end a wait of 1 second. Time beyond the wait isn't carried into the next
            // one.
            go = r.elapsed + 1e-9 >= s.seconds;
        } else if (s.kind == Sequence::Step::Kind::NextFrame) {
            go = true;
        } else {
            go = !s.condition || s.condition();
        }
        if (!go) continue;
        ++r.next;
        // step() may start new sequences, which can move running_.
        Running copy = std::move(running_[i]);
        step(copy, frame);
        // Written back by index, since the reference r may no longer be valid after step().
        running_[i] = std::move(copy);
    }
    std::erase_if(running_, [](const Running& r) { return r.done; });
}

void Scene::markDestroyed(SceneObject& obj) {
    obj.destroyed_ = true;
    for (auto* c : obj.children()) markDestroyed(*c);
}

void Scene::processRemovals(double scaledDt) {
    bool any = false;
    size_t count = removals_.size();
    for (size_t i = 0; i < count; ++i) {
        auto& r = removals_[i];
        // Already gone through its parent or an earlier request for the same object, so the entry
        // is just dropped.
        if (r.obj->destroyed()) {
            r.remaining = -1;
            continue;
        }
        r.remaining -= scaledDt;
        if (r.remaining <= 1e-9) {
            markDestroyed(*r.obj);
            r.remaining = -1;
            any = true;
        }
    }
    std::erase_if(removals_, [](const Removal& r) { return r.remaining < 0; });
    if (!any) return;
    // Keep the memory until the scene ends so old pointers stay safe to test.
    std::erase_if(order_, [](SceneObject* o) { return o->destroyed(); });
    auto gone = [](Component* c) { return c->object().destroyed(); };
    std::erase_if(ticking_, gone);
    std::erase_if(unstarted_, gone);
    for (auto& list : byClass_) std::erase_if(list, gone);
}

}  // namespace fh
