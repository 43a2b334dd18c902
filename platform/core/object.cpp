/*
 * Keeps a tree of objects with local transforms and works out world values on request by walking
 * from an object up to its root. No world value is cached, so a change to a parent shows in its
 * children at their next read. The transform setters end in touch(), which raises the stamps of
 * the whole subtree.
 */
#include "platform/core/object.h"

#include <algorithm>
#include <cmath>

#include "platform/core/component.h"

namespace fh {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
}

SceneObject::SceneObject(Scene* scene, std::string name) : scene_(scene), name_(std::move(name)) {}
SceneObject::~SceneObject() = default;

void SceneObject::setShown(bool shown) {
    shown_ = shown;
}

bool SceneObject::live() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->shown_ || o->destroyed_) return false;
    return true;
}

// Keeps the local transform, so the world position may change; null makes the object a root. The
// new parent must not be this object or one of its descendants, or touch() would recurse without
// end.
void SceneObject::setParent(SceneObject* parent) {
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    touch();
}

void SceneObject::touch() {
    ++transformStamp_;
    for (auto* c : children_) c->touch();
}

void SceneObject::setLocalPosition(Vec3 p) {
    localPos_ = p;
    touch();
}
void SceneObject::setLocalRotation(Vec3 degrees) {
    localRot_ = degrees;
    touch();
}
void SceneObject::setLocalScale(Vec3 s) {
    localScale_ = s;
    touch();
}

float SceneObject::worldScaleX() const {
    float s = 1;
    for (const SceneObject* o = this; o; o = o->parent_) s *= o->localScale_.x;
    return s;
}

float SceneObject::worldRotationZ() const {
    float r = 0;
    for (const SceneObject* o = this; o; o = o->parent_) r += o->localRot_.z;
    return r;
}

// Applies one parent at a time: scale, rotate, translate. Under a parent at (10, 0), turned 90
// degrees and scaled by 2, local (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
Vec3 SceneObject::position() const {
    Vec3 p = localPos_;
    for (const SceneObject* o = parent_; o; o = o->parent_) {
        float a = o->localRot_.z * kDegToRad;
        float sx = p.x * o->localScale_.x, sy = p.y * o->localScale_.y;
        float c = std::cos(a), s = std::sin(a);
        p = {o->localPos_.x + c * sx - s * sy, o->localPos_.y + s * sx + c * sy,
             o->localPos_.z + p.z};
    }
    return p;
}

void SceneObject::setPosition(Vec3 world) {
    if (!parent_) {
        setLocalPosition(world);
        return;
    }
    // Undo the parent chain: translate, rotate back, unscale.
    Vec3 origin = parent_->position();
    float a = -parent_->worldRotationZ() * kDegToRad;
    float dx = world.x - origin.x, dy = world.y - origin.y;
    float c = std::cos(a), s = std::sin(a);
    float rx = c * dx - s * dy, ry = s * dx + c * dy;
    float sx = 1, sy = 1;
    for (const SceneObject* o = parent_; o; o = o->parent_) {
        sx *= o->localScale_.x;
        sy *= o->localScale_.y;
    }
    // A zero scale cannot be divided out, so that axis keeps its undivided offset.
    setLocalPosition({sx != 0 ? rx / sx : rx, sy != 0 ? ry / sy : ry, world.z - origin.z});
}

Component* SceneObject::addComponent(std::unique_ptr<Component> c) {
    c->object_ = this;
    components_.push_back(std::move(c));
    return components_.back().get();
}

}  // namespace fh
