// Waking what code disturbed. Box2D only notices what it did itself: a body
// that code moved or switched on must wake, and so must the sleeping bodies
// it touched before (it may have moved away) and those it overlaps now (a
// crate resting where a platform appears).
#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>

#include "platform/physics/box2d/physics_world.h"

namespace fh {

void PhysicsWorld::wakeAround(b2Body& b) {
    b.SetAwake(true);
    if (!b.IsEnabled()) return;
    for (b2ContactEdge* e = b.GetContactList(); e; e = e->next) e->other->SetAwake(true);
    struct Waker : b2QueryCallback {
        bool ReportFixture(b2Fixture* other) override {
            other->GetBody()->SetAwake(true);
            return true;
        }
    } waker;
    for (b2Fixture* f = b.GetFixtureList(); f; f = f->GetNext())
        for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i)
            world_->QueryAABB(&waker, f->GetAABB(i));
}

// The same as wakeAround for the bodies of one step's pushes, with the
// search for overlaps left to wakeOverlaps: asking the world for each moved
// body's overlaps costs as many answers as there are bodies around it, and
// a crowd that moves together (enemies chasing the hero) would pay for
// every pair of its members in every step.
void PhysicsWorld::wakeLater(BodyRec& b) {
    b2Body& x = *b.b2;
    x.SetAwake(true);
    if (!x.IsEnabled()) return;
    for (b2ContactEdge* e = x.GetContactList(); e; e = e->next) e->other->SetAwake(true);
    b.wokenAt = step_;
    woken_.push_back(&b);
}

namespace {

// Box2D keeps a fixture's broad-phase proxies to itself; a derived class may
// name them.
struct ProxiesOf : b2Fixture {
    static const b2FixtureProxy* of(const b2Fixture& f, int32& count) {
        count = f.*(&ProxiesOf::m_proxyCount);
        return f.*(&ProxiesOf::m_proxies);
    }
};

// Below this many candidates each is tested against every woken box, which
// costs less than building a tree of thousands of them.
constexpr size_t kFewCandidates = 64;

}  // namespace

// Room for every body to wake in one step, made when the world is built: a
// step in play that wakes more bodies than any before it would otherwise
// grow the lists, and the tree its nodes, in the middle of a frame.
void PhysicsWorld::reserveWaking() {
    size_t boxes = 0;
    for (const BodyRec& b : bodies_)
        for (const b2Fixture* f = b.b2->GetFixtureList(); f; f = f->GetNext())
            boxes += static_cast<size_t>(f->GetShape()->GetChildCount());
    woken_.reserve(bodies_.size());
    if (boxes <= wakingRoom_) return;
    wokenBoxes_.reserve(boxes);
    wokenProxies_.reserve(boxes);
    candidates_.reserve(boxes);
    // The tree keeps the nodes of destroyed proxies for the next ones.
    for (int32 id : wokenProxies_) wokenTree_.DestroyProxy(id);
    wokenProxies_.clear();
    b2AABB box;
    box.lowerBound.SetZero();
    box.upperBound.SetZero();
    for (size_t i = 0; i < boxes; ++i)
        wokenProxies_.push_back(wokenTree_.CreateProxy(box, nullptr));
    for (int32 id : wokenProxies_) wokenTree_.DestroyProxy(id);
    wokenProxies_.clear();
    wokenBoxes_.clear();
    wakingRoom_ = boxes;
}

// Wakes every body that one of the woken bodies' boxes overlaps, as if each
// had asked the world: a fixture in the world's broad phase is hit when
// its (fattened) box there overlaps a woken fixture's box. Turned around,
// only the bodies that may still wake (not static, not woken in this step)
// are looked up, each once, so the work grows with the number of bodies
// however they crowd, and a crowd that moves (every member woken) costs a
// pass over the records. Nothing but the woken bodies has moved since their
// pushes, so the answers are the same.
void PhysicsWorld::wakeOverlaps() {
    if (woken_.empty()) return;
    wokenBoxes_.clear();
    for (BodyRec* b : woken_)
        for (b2Fixture* f = b->b2->GetFixtureList(); f; f = f->GetNext())
            for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i)
                wokenBoxes_.push_back(f->GetAABB(i));
    woken_.clear();

    const b2BroadPhase& broad = world_->GetContactManager().m_broadPhase;
    candidates_.clear();
    for (BodyRec& rec : bodies_) {
        if (rec.wokenAt == step_) continue;  // awake, its timer just reset
        const b2Body& body = *rec.b2;
        if (body.GetType() == b2_staticBody) continue;
        for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
            int32 count = 0;
            const b2FixtureProxy* proxies = ProxiesOf::of(*f, count);
            for (int32 i = 0; i < count; ++i)
                candidates_.push_back({broad.GetFatAABB(proxies[i].proxyId), &rec});
        }
    }
    if (candidates_.empty()) return;

    // A woken box that overlaps `box` exactly (the tree's boxes are fattened).
    struct Hit {
        const b2DynamicTree& tree;
        const std::vector<b2AABB>& boxes;
        const b2AABB& box;
        bool found = false;
        bool QueryCallback(int32 id) {
            auto k = reinterpret_cast<uintptr_t>(tree.GetUserData(id));
            found = b2TestOverlap(boxes[k], box);
            return !found;
        }
    };
    const bool few = candidates_.size() < kFewCandidates;
    if (!few) {
        for (int32 id : wokenProxies_) wokenTree_.DestroyProxy(id);
        wokenProxies_.clear();
        for (size_t k = 0; k < wokenBoxes_.size(); ++k)
            wokenProxies_.push_back(
                wokenTree_.CreateProxy(wokenBoxes_[k], reinterpret_cast<void*>(k)));
    }
    for (const Candidate& c : candidates_) {
        if (c.rec->wokenAt == step_) continue;  // another of its fixtures woke it
        bool found = false;
        if (few) {
            for (const b2AABB& w : wokenBoxes_)
                if (b2TestOverlap(w, c.fat)) {
                    found = true;
                    break;
                }
        } else {
            Hit hit{wokenTree_, wokenBoxes_, c.fat};
            wokenTree_.Query(&hit, c.fat);
            found = hit.found;
        }
        if (!found) continue;
        c.rec->b2->SetAwake(true);
        c.rec->wokenAt = step_;
    }
}

}  // namespace fh
