/*
 * Reduces Box2D's contact callbacks to one record per pair of groups that starts touching, using a
 * count of touching fixture pairs for each group pair.
 */
#include "platform/physics/box2d/contacts.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <algorithm>

namespace fh {

ContactCollector::ContactCollector() {
    began_.reserve(256);
    pairs_.reserve(1024);
}

uintptr_t ContactCollector::userData(uint32_t group, uint32_t index) {
    // Group in the high 32 bits, index in the low: group 3, index 7 gives 0x300000007. This needs
    // a 64-bit uintptr_t.
    return (static_cast<uintptr_t>(group) << 32) | index;
}

void ContactCollector::clear() {
    began_.clear();
    pairs_.clear();
}

ContactCollector::Pair& ContactCollector::pairOf(b2Contact* c, uint32_t& a, uint32_t& b) {
    uintptr_t da = c->GetFixtureA()->GetUserData().pointer;
    uintptr_t db = c->GetFixtureB()->GetUserData().pointer;
    a = static_cast<uint32_t>(da);
    b = static_cast<uint32_t>(db);
    uint64_t ga = da >> 32, gb = db >> 32;
    // The smaller group goes first, so groups 5 and 2 share one entry whichever fixture is A.
    return pairs_[(std::min(ga, gb) << 32) | std::max(ga, gb)];
}

void ContactCollector::BeginContact(b2Contact* c) {
    uint32_t a, b;
    Pair& p = pairOf(c, a, b);
    // The count rises before either test, so EndContact stays balanced. endedAt starts at 0 and
    // step_ at 1, so a new pair never looks just parted.
    if (p.touching++ > 0 || p.endedAt == step_) return;
    began_.push_back({a, b, c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()});
}

void ContactCollector::EndContact(b2Contact* c) {
    uint32_t a, b;
    Pair& p = pairOf(c, a, b);
    if (p.touching > 0 && --p.touching == 0) p.endedAt = step_;
}

}  // namespace fh
