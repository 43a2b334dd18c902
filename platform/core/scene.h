#pragma once
// A loaded scene: its objects in scene-file order (parents before their
// children), the per-class index that lookups use, the timed sequences and
// the removals that are due.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/registry.h"
#include "platform/core/sequence.h"

namespace fh {

class Component;
class Engine;

enum class TickOrder {
    SceneOrder,  // objects in scene-file order, components as each object lists them
    Reverse,     // test-only: shows that a result does not depend on tick order
};

class Scene {
public:
    Scene(Engine& engine, std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    Engine& engine() const { return engine_; }

    // Building (the scene loader, tests): objects are kept in creation order.
    SceneObject* createObject(std::string name, SceneObject* parent = nullptr);
    Component* addComponent(SceneObject& obj, const ClassInfo& cls);
    // Call once every object exists: indexes components for ticks and lookups.
    void finishBuilding();

    const std::vector<SceneObject*>& objects() const { return order_; }
    // An object by unique name, or by a path "Parent/Child" from a root.
    // Null when absent; `ambiguous` is set when a plain name is not unique.
    SceneObject* findObject(std::string_view nameOrPath, bool* ambiguous = nullptr) const;

    // The first live component of the class, in scene order; null if none.
    Component* findFirst(const ClassInfo& cls) const;
    // Every component of the class, live or not, in scene order, as indexed
    // when the scene was last built: components added since then have not
    // started yet (the next start pass indexes them first).
    const std::vector<Component*>& componentsOf(const ClassInfo& cls) const;
    template <class T>
    T* find() const;

    // Removes the object (and its children) delaySeconds of scaled time from
    // now, at the end of the frame in which the delay has passed.
    void destroy(SceneObject& obj, double delaySeconds);
    void run(Component& owner, Sequence seq);

    // Frame parts, driven by the engine in its fixed order.
    void runStarts();
    void runTicks(TickOrder order);
    void advanceSequences(double scaledDt, uint64_t frame);
    void processRemovals(double scaledDt);

private:
    struct Running {
        Component* owner;
        Sequence seq;
        size_t next = 0;
        double elapsed = 0;
        uint64_t resumeFrom = 0;
        bool done = false;
    };
    struct Removal {
        SceneObject* obj;
        double remaining;
    };
    void step(Running& r, uint64_t frame);
    void markDestroyed(SceneObject& obj);

    Engine& engine_;
    const Registry* registry_;
    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<SceneObject>> owned_;
    std::vector<SceneObject*> order_;
    // Components in scene order, only those a frame's passes have something
    // to do with: those whose class ticks, those not started yet.
    std::vector<Component*> ticking_;
    std::vector<Component*> unstarted_;
    std::vector<std::vector<Component*>> byClass_;
    std::vector<Running> running_;
    std::vector<Removal> removals_;
    uint64_t frame_ = 0;
    bool dirtyIndex_ = true;
};

}  // namespace fh

template <class T>
T* fh::Scene::find() const {
    const ClassInfo* cls = registry_->classOf<T>();
    return cls ? static_cast<T*>(findFirst(*cls)) : nullptr;
}
