#pragma once
// The scene builder's state, shared by its two halves: scene_builder.cpp
// (objects, field values, references) and prefab_instances.cpp (prefab
// instances and their overrides). Only the scene builder includes this.
#include <deque>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/scenefile/scene_builder.h"

namespace fh::scenefile {

using nlohmann::json;

// A prefab instance being built: the objects made while it is on the
// stack belong to it. "./path" in its values names an object below its
// root.
struct PrefabInstance {
    std::string prefab;               // its name
    std::string file;                 // the prefab's file
    SceneObject* root = nullptr;      // set as soon as the root object exists
    const json* overrides = nullptr;  // {"Path": {"Class": {"field": value}}}, or null
    std::set<std::pair<std::string, std::string>> applied;  // (path, class) overrides used
};

// A prefab file, read and parsed once per scene.
struct ParsedPrefab {
    std::string file;
    json root;
};

// A reference or binding waiting for every object to exist.
struct PendingRef {
    Component* comp;
    const FieldInfo* field;
    json value;
    std::string objectName;
    SceneObject* base;  // what "./" means in the value; null outside prefabs
    std::string where;  // the prefab chain, for messages
};

class Builder {
public:
    Builder(Engine& engine, Scene& scene, std::string file, std::string textDir,
            const PrefabLookup& prefabs)
        : engine_(engine),
          scene_(scene),
          file_(std::move(file)),
          textDir_(std::move(textDir)),
          prefabs_(prefabs) {}

    bool objects(const json& list, SceneObject* parent);
    bool resolve();
    const std::string& error() const { return error_; }

private:
    // scene_builder.cpp
    bool fail(const std::string& object, const std::string& what);
    bool failIn(const std::string& where, const std::string& object, const std::string& what);
    bool object(const json& o, SceneObject* parent);
    bool plainObject(const json& o, SceneObject* parent);
    bool component(const json& c, SceneObject& obj);
    bool value(Component& comp, const FieldInfo& f, const json& v, const std::string& on,
               const PrefabInstance* owner);
    SceneObject* lookup(const std::string& name, SceneObject* base, const std::string& on,
                        const std::string& what, const std::string& where);
    bool binding(const json& v, Component& holder, const PendingRef& p, Binding& out);
    static bool toVec3(const json& v, Vec3& out);

    // prefab_instances.cpp
    bool instance(const json& o, SceneObject* parent);
    const ParsedPrefab* prefab(const std::string& name, const std::string& on);
    bool applyOverrides(Component& comp, SceneObject& obj);
    bool checkOverridesUsed(const PrefabInstance& inst);
    // The prefabs being built, outermost first, as text for messages.
    std::string prefabChain() const;
    static std::string pathBelow(const SceneObject& obj, const SceneObject& root);

    Engine& engine_;
    Scene& scene_;
    std::string file_;
    std::string textDir_;
    const PrefabLookup& prefabs_;
    std::string error_;
    std::vector<PendingRef> pending_;
    std::deque<PrefabInstance> instances_;             // innermost last
    std::map<std::string, ParsedPrefab> prefabCache_;  // by name
    int depth_ = 0;  // lists of children being built, one inside the other
};

}  // namespace fh::scenefile
