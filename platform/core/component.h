#pragma once
// A component: a piece of behaviour on a scene object. The platform calls
// start() once before the first tick, tick() every frame while the object is
// live and the component enabled, and the contact handlers after each
// physics step. Bound operations are called by controls and animation events.
#include <string_view>

#include "platform/core/object.h"
#include "platform/core/sequence.h"

namespace fh {

class Engine;
class Scene;
class Store;
struct ClassInfo;

// A beginning contact, delivered after the physics step. `other` is the
// object whose collider was touched; `tag` its contact tag.
struct Contact {
    SceneObject* other = nullptr;
    std::string_view tag;
};

class Component {
public:
    virtual ~Component();

    virtual void start() {}
    virtual void tick() {}
    virtual void onTrigger(const Contact&) {}
    virtual void onCollision(const Contact&) {}

    // Switched-off components get no ticks but are still found by lookups.
    bool enabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }

    SceneObject& object() const { return *object_; }
    Scene& scene() const;
    Engine& engine() const;
    const ClassInfo& classInfo() const { return *class_; }
    bool started() const { return started_; }
    // Its type has a tick of its own: only such components are ticked.
    bool ticks() const { return ticks_; }
    bool live() const { return object_->live(); }

protected:
    // Helpers for the game's components: all reach the engine of their own
    // scene, never a global.
    Store& store() const;
    void log(std::string_view line) const;
    float deltaTime() const;
    float timeScale() const;
    void setTimeScale(float s) const;
    // The first live component of T's own registered class in the scene.
    template <class T>
    T* find() const;
    // The first live component of a given registered class (for families).
    Component* findClass(const ClassInfo& cls) const;
    // A component of type T on this component's own object.
    template <class T>
    T* sibling() const {
        return object_->get<T>();
    }
    // Starts a timed sequence owned by this component; it is dropped when
    // the object is destroyed and waits while the object is not live.
    void run(Sequence seq);
    void destroyObject(SceneObject& obj, float delaySeconds) const;

private:
    friend class SceneObject;
    friend class Scene;
    friend class Registry;
    SceneObject* object_ = nullptr;
    const ClassInfo* class_ = nullptr;
    bool enabled_ = true;
    bool started_ = false;
    bool ticks_ = true;
};

}  // namespace fh

#include "platform/core/scene.h"

template <class T>
T* fh::Component::find() const {
    return scene().find<T>();
}
