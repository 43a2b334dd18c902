#pragma once
// A scene object: a name, a contact tag, a shown/hidden switch, a place in
// the parent tree, a transform, and the components it carries.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace fh {

class Component;
class Scene;

class SceneObject {
public:
    SceneObject(Scene* scene, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& name() const { return name_; }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    Scene* scene() const { return scene_; }

    // The object's own switch, set by show and hide.
    bool shownSelf() const { return shown_; }
    void setShown(bool shown);
    void show() { setShown(true); }
    void hide() { setShown(false); }
    // Live: not destroyed, shown, and every parent shown. Only live objects
    // get calls and are found by lookups.
    bool live() const;
    bool destroyed() const { return destroyed_; }

    SceneObject* parent() const { return parent_; }
    const std::vector<SceneObject*>& children() const { return children_; }
    void setParent(SceneObject* parent);

    // Transform relative to the parent. Rotation is in degrees about x, y, z.
    Vec3 localPosition() const { return localPos_; }
    void setLocalPosition(Vec3 p);
    Vec3 localRotation() const { return localRot_; }
    void setLocalRotation(Vec3 degrees);
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s);

    // World position: the parent chain applied (2D: rotation about z and
    // x-y scale of the parents), depth added.
    Vec3 position() const;
    void setPosition(Vec3 world);
    // Turns the object about its own axes by the given degrees.
    void rotate(Vec3 degrees) { setLocalRotation(localRot_ + degrees); }
    // Increases whenever the transform is written, so systems such as physics
    // can tell that code moved the object.
    uint64_t transformStamp() const { return transformStamp_; }
    // World-space mirror: the product of the x-scale signs up the chain.
    float worldScaleX() const;
    float worldRotationZ() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    Component* addComponent(std::unique_ptr<Component> c);
    // The first component of C++ type T on this object (any registered name).
    template <class T>
    T* get() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }

private:
    friend class Scene;
    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool shown_ = true;
    bool destroyed_ = false;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    Vec3 localPos_{}, localRot_{}, localScale_{1, 1, 1};
    uint64_t transformStamp_ = 0;
    std::vector<std::unique_ptr<Component>> components_;
    void touch();
};

}  // namespace fh
