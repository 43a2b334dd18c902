#pragma once
// References from one component to scene objects and to other components.
// A reference reads as null once its object has been destroyed, so "the
// hero object was removed" is an ordinary null test, never a dangling pointer.
#include "platform/core/object.h"

namespace fh {

class Component;

// A reference to a scene object, set in the scene or by code.
class ObjRef {
public:
    ObjRef() = default;
    ObjRef(SceneObject* o) : obj_(o) {}  // NOLINT: implicit on purpose
    SceneObject* get() const { return obj_ && !obj_->destroyed() ? obj_ : nullptr; }
    SceneObject* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { obj_ = nullptr; }
    // The name the reference was written with in the scene, kept for messages.
    SceneObject* raw() const { return obj_; }

private:
    SceneObject* obj_ = nullptr;
};

// Untyped base of Ref<T>, so the registry can fill any component reference.
class AnyRef {
public:
    Component* getAny() const;
    void setAny(Component* c) { comp_ = c; }
    void reset() { comp_ = nullptr; }

protected:
    Component* comp_ = nullptr;
};

// A reference to a component of type T (a label, a sound source, a record).
template <class T>
class Ref : public AnyRef {
public:
    Ref() = default;
    Ref(T* c) { comp_ = c; }  // NOLINT: implicit on purpose
    T* get() const { return static_cast<T*>(getAny()); }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
};

}  // namespace fh
