// One fixed step of the world: what code changed goes in, Box2D steps, the
// results come back out to the scene objects and bodies.
#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <cmath>

#include "platform/core/component.h"
#include "platform/physics/body.h"
#include "platform/physics/box2d/physics_world.h"

namespace fh {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;
}  // namespace

void PhysicsWorld::step() {
    contacts_.beginStep();
    ++step_;
    for (auto& b : bodies_) pushBody(b);
    wakeOverlaps();
    for (uint32_t i = 0; i < fixtures_.size(); ++i) pushFixture(fixtures_[i], i);
    world_->Step(settings_.fixedStep, settings_.velocityIterations, settings_.positionIterations);
    for (auto& b : bodies_) pullBody(b);
    // The write-backs moved objects (and their children); only what code
    // does from here on counts as a move.
    for (auto& b : bodies_) b.stamp = b.obj->transformStamp();
    for (auto& f : fixtures_) f.stamp = f.owner->transformStamp();
}

void PhysicsWorld::pushBody(BodyRec& b) {
    SceneObject& obj = *b.obj;
    b2Body& x = *b.b2;
    // Box2D only notices what it did itself: a body that code moved or
    // switched on must wake, and so must sleeping bodies it now overlaps
    // (a crate resting where a platform appears).
    bool wake = false;
    if (obj.transformStamp() != b.stamp) {
        Vec3 p = obj.position();
        x.SetTransform({p.x, p.y}, obj.worldRotationZ() * kDegToRad);
        wake = true;
    }
    bool enabled = obj.live() && (!b.body || b.body->simulated());
    if (enabled != x.IsEnabled()) {
        x.SetEnabled(enabled);
        if (enabled) wake = true;
    }
    if (wake) wakeLater(b);
    Body* body = b.body;
    if (!body) return;
    contacts_.setFootless(static_cast<uint32_t>(&b - bodies_.data()), !body->footing);
    if (body->type != b.type) {
        b.type = body->type;
        b2BodyType type;
        if (parseBodyType(body->type, type))
            x.SetType(type);
        else
            report("object \"" + obj.name() + "\", Body.type must be \"dynamic\", \"kinematic\" " +
                   "or \"static\", got \"" + body->type + "\" (the body keeps its type)");
    }
    if (body->mass != b.mass && body->mass > 0) refreshMass(b);
    if (x.GetGravityScale() != body->gravityScale) {
        x.SetGravityScale(body->gravityScale);
        x.SetAwake(true);
    }
    if (x.GetLinearDamping() != body->linearDamping) x.SetLinearDamping(body->linearDamping);
    if (x.IsFixedRotation() != body->fixedRotation) x.SetFixedRotation(body->fixedRotation);
    if (body->velocityWritten()) x.SetLinearVelocity({body->velocity().x, body->velocity().y});
}

void PhysicsWorld::pushFixture(FixtureRec& f, uint32_t index) {
    bool rebuild = false;
    if (Collider* c = f.collider) {
        b2Fixture& x = *f.fixture;
        if (c->triggerChanged()) {
            c->clearTriggerChanged();
            x.SetSensor(c->isTrigger());
            refreshMass(bodies_[f.body]);
            wakeAround(*x.GetBody());
        }
        if (x.GetFriction() != c->friction) x.SetFriction(c->friction);
        if (x.GetRestitution() != c->bounciness) x.SetRestitution(c->bounciness);
        if (!sameShape(*c, f.desc)) {
            f.desc = descOf(*c);
            std::string problem = shapeProblem(*c);
            f.broken = !problem.empty();
            if (f.broken)
                report("object \"" + f.owner->name() + "\", " + problem +
                       " (the collider keeps its last good shape)");
            rebuild = !f.broken;
        }
    }
    if (f.owner->transformStamp() != f.stamp) {
        Frame frame = frameIn(*f.owner, *bodies_[f.body].obj);
        if (!(frame == f.frame)) {
            f.frame = frame;
            rebuild = !f.broken;
        }
    }
    bool active = f.owner->live() && (!f.collider || f.collider->enabled());
    if (active != f.active) {
        f.active = active;
        f.fixture->SetFilterData(active ? b2Filter() : noContacts());
        if (active) wakeAround(*f.fixture->GetBody());
    }
    if (rebuild) {
        rebuildFixture(f, index);
        wakeAround(*f.fixture->GetBody());
    }
}

void PhysicsWorld::pullBody(BodyRec& b) {
    b2Body& x = *b.b2;
    if (x.IsEnabled() && x.IsAwake() && x.GetType() != b2_staticBody) {
        SceneObject& obj = *b.obj;
        const b2Vec2& p = x.GetPosition();
        Vec3 cur = obj.position();
        if (p.x != cur.x || p.y != cur.y) obj.setPosition({p.x, p.y, cur.z});
        if (!x.IsFixedRotation()) {
            float parent = obj.parent() ? obj.parent()->worldRotationZ() : 0;
            Vec3 r = obj.localRotation();
            float z = x.GetAngle() * kRadToDeg - parent;
            if (r.z != z) obj.setLocalRotation({r.x, r.y, z});
        }
    }
    if (!b.body) return;
    b2Vec2 v = x.GetLinearVelocity();
    // A sleeping body keeps what it last stood on.
    std::vector<const SceneObject*>& supports = b.body->readBackSupports();
    if (!x.IsEnabled() || x.GetType() != b2_dynamicBody)
        supports.clear();
    else if (x.IsAwake())
        collectSupports(x, supports);
    bool standing = !supports.empty();
    // Only what the game reads is snapped: writing it into Box2D would wake
    // the body and keep it from ever sleeping.
    if (v.y != 0 && std::fabs(v.y) < settings_.restingSpeed && standing) v.y = 0;
    b.body->readBackVelocity({v.x, v.y});
    b.body->readBackStanding(standing);
    b.body->clearWrites();
}

void PhysicsWorld::collectSupports(const b2Body& b, std::vector<const SceneObject*>& out) const {
    out.clear();
    for (const b2ContactEdge* e = b.GetContactList(); e; e = e->next) {
        b2Contact& c = *e->contact;
        if (!c.IsTouching() || !c.IsEnabled()) continue;
        b2Fixture* fa = c.GetFixtureA();
        b2Fixture* fb = c.GetFixtureB();
        if (fa->IsSensor() || fb->IsSensor()) continue;
        b2WorldManifold m;
        c.GetWorldManifold(&m);
        // The normal points from fixture A to fixture B.
        bool mineIsA = fa->GetBody() == &b;
        float up = mineIsA ? -m.normal.y : m.normal.y;
        if (up <= kSupportNormalY) continue;
        b2Fixture* under = mineIsA ? fb : fa;
        const SceneObject* owner =
            fixtures_[static_cast<uint32_t>(under->GetUserData().pointer)].owner;
        if (std::find(out.begin(), out.end(), owner) == out.end()) out.push_back(owner);
    }
}

}  // namespace fh
