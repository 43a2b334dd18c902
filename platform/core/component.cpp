/*
 * Gives components their way to the engine, going from the object to its scene and on to the
 * engine. The helpers therefore need a component whose object is already in a scene.
 */
#include "platform/core/component.h"

#include "platform/core/engine.h"
#include "platform/store/store.h"

namespace fh {

Component::~Component() = default;

Scene& Component::scene() const {
    return *object_->scene();
}
Engine& Component::engine() const {
    return object_->scene()->engine();
}
Store& Component::store() const {
    return engine().store();
}
void Component::log(std::string_view line) const {
    engine().log().write(line);
}
float Component::deltaTime() const {
    return engine().deltaTime();
}
float Component::timeScale() const {
    return engine().timeScale();
}
void Component::setTimeScale(float s) const {
    engine().setTimeScale(s);
}
Component* Component::findClass(const ClassInfo& cls) const {
    return scene().findFirst(cls);
}
void Component::run(Sequence seq) {
    scene().run(*this, std::move(seq));
}
void Component::destroyObject(SceneObject& obj, float delaySeconds) const {
    scene().destroy(obj, delaySeconds);
}

// Tests destroyed(), not live(); a destroyed object gives the same null as an unset reference.
Component* AnyRef::getAny() const {
    return comp_ && !comp_->object().destroyed() ? comp_ : nullptr;
}

bool Binding::invoke() const {
    // Target and opInfo stay null until the scene resolves its references, so an unresolved
    // binding returns false.
    if (!target || !opInfo || !target->object().live()) return false;
    opInfo->call(*target, arg);
    return true;
}

}  // namespace fh
