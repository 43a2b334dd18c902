/*
 * Names the fields of the body and the collider shapes for the class binder and registers the four
 * component types. The setters also flag what code wrote, which the read-back methods do not do.
 */
#include "platform/physics/body.h"

namespace fh {

void Body::bind(ClassBinder<Body>& b) {
    b.field("type", &Body::type);
    b.field("gravityScale", &Body::gravityScale);
    b.field("fixedRotation", &Body::fixedRotation);
    b.field("linearDamping", &Body::linearDamping);
    b.field("mass", &Body::mass);
    b.field("footing", &Body::footing);
}

void Body::setVelocity(Vec2 v) {
    velocity_ = v;
    velocityWritten_ = true;
}

void Body::setSimulated(bool on) {
    // Compared before the assignment, since afterwards the two values are equal. Switching off and
    // on again between steps leaves the flag set although the value is back where it was.
    if (on != simulated_) simulatedChanged_ = true;
    simulated_ = on;
}

void Collider::setTrigger(bool on) {
    if (on != trigger_) triggerChanged_ = true;
    trigger_ = on;
}

void BoxCollider::bind(ClassBinder<BoxCollider>& b) {
    bindCommon(b);
    b.field("size", &BoxCollider::size);
}

void CircleCollider::bind(ClassBinder<CircleCollider>& b) {
    bindCommon(b);
    b.field("radius", &CircleCollider::radius);
}

void PolygonCollider::bind(ClassBinder<PolygonCollider>& b) {
    bindCommon(b);
    b.field("points", &PolygonCollider::points);
}

void registerPhysicsComponents(Registry& r) {
    r.add<Body>("Body");
    r.add<BoxCollider>("BoxCollider");
    r.add<CircleCollider>("CircleCollider");
    r.add<PolygonCollider>("PolygonCollider");
}

}  // namespace fh
