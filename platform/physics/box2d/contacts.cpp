/*
 * Counts the touching fixtures of each pair of groups from Box2D's begin and end callbacks and
 * lists a contact when a count leaves 0. The group and record index travel in each fixture's user
 * data, while a body's user data selects its footless flag. The step number tells a pair that
 * parted just now from one that parted earlier.
 */
#include "platform/physics/box2d/contacts.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <cmath>

namespace fh {

ContactCollector::ContactCollector() {
    began_.reserve(256);
}

uintptr_t ContactCollector::userData(uint32_t group, uint32_t index) {
    return (static_cast<uintptr_t>(group) << 32) | index;
}

void ContactCollector::clear() {
    began_.clear();
    pairs_.clear();
    footless_.clear();
}

void ContactCollector::setFootless(uint32_t body, bool footless) {
    if (body >= footless_.size()) {
        if (!footless) return;
        footless_.resize(body + 1, 0);
    }
    footless_[body] = footless ? 1 : 0;
}

void ContactCollector::PreSolve(b2Contact* c, const b2Manifold*) {
    b2Body& a = *c->GetFixtureA()->GetBody();
    b2Body& b = *c->GetFixtureB()->GetBody();
    bool footlessA = footless(static_cast<uint32_t>(a.GetUserData().pointer));
    bool footlessB = footless(static_cast<uint32_t>(b.GetUserData().pointer));
    if (!footlessA && !footlessB) return;
    b2BodyType other = footlessA ? b.GetType() : a.GetType();
    if (other != b2_dynamicBody) return;
    // Within 60 degrees of vertical either way: the one would hold the
    // other up, or press it down into the floor (a body fallen into it).
    b2WorldManifold m;
    c->GetWorldManifold(&m);
    if (std::fabs(m.normal.y) > kSupportNormalY) c->SetEnabled(false);
}

PairTable::Pair& ContactCollector::pairOf(b2Contact* c, uint32_t& a, uint32_t& b) {
    uintptr_t da = c->GetFixtureA()->GetUserData().pointer;
    uintptr_t db = c->GetFixtureB()->GetUserData().pointer;
    a = static_cast<uint32_t>(da);
    b = static_cast<uint32_t>(db);
    uint64_t ga = da >> 32, gb = db >> 32;
    // The smaller group goes first, so both fixture orders reach the same pair: groups 7 and 3
    // give (3 << 32) | 7 either way.
    return pairs_.at((std::min(ga, gb) << 32) | std::max(ga, gb), step_);
}

void ContactCollector::BeginContact(b2Contact* c) {
    uint32_t a, b;
    PairTable::Pair& p = pairOf(c, a, b);
    // The count must rise even when nothing is reported, or the matching EndContact() would bring
    // it to 0 too early.
    if (p.touching++ > 0 || p.endedAt == step_) return;
    began_.push_back({a, b, c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()});
}

void ContactCollector::EndContact(b2Contact* c) {
    uint32_t a, b;
    PairTable::Pair& p = pairOf(c, a, b);
    if (p.touching > 0 && --p.touching == 0) p.endedAt = step_;
}

}  // namespace fh
