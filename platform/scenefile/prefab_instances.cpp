// Prefab instances in scene files. A prefab is one object (with its
// components and children) in a file of its own, content/prefabs/NAME.json;
// a scene object {"prefab": NAME, ...} takes the prefab's whole subtree.
// The instance may give the root another name, pos, rot, scale, shown and
// tag, change component fields anywhere below it:
//   "override": {"Bar": {"Slider": {"maxValue": 60}}, ".": {"AI": {"Speed": 2}}}
// ("." is the root), and add "components" and "children" to the root. In
// the values an instance brings (and in the prefab's own), "./Path" names
// an object below the instance's root and "." the root itself. Prefabs may hold instances of other
// prefabs; a prefab that holds itself, a missing prefab and an override that hits nothing are
// refused like any other broken scene.
#include <nlohmann/json.hpp>

#include "platform/core/files.h"
#include "platform/core/load_limits.h"
#include "platform/scenefile/object_builder.h"

namespace fh::scenefile {

namespace {

constexpr const char* kRootKeys[] = {"name", "pos", "rot", "scale", "shown", "tag"};

bool instanceKey(const std::string& key) {
    for (const char* k : kRootKeys)
        if (key == k) return true;
    return key == "prefab" || key == "override" || key == "components" || key == "children" ||
           key == "comment";
}

bool overridesWellFormed(const json& ov) {
    if (!ov.is_object()) return false;
    for (auto& [path, classes] : ov.items()) {
        if (path.empty() || !classes.is_object()) return false;
        for (auto& [cls, fields] : classes.items())
            if (!fields.is_object()) return false;
    }
    return true;
}

// The object at a path of child names below root ("." is root itself).
SceneObject* below(SceneObject& root, const std::string& path) {
    if (path == ".") return &root;
    SceneObject* cur = &root;
    size_t start = 0;
    while (cur) {
        size_t end = path.find('/', start);
        std::string part = path.substr(start, end == std::string::npos ? end : end - start);
        SceneObject* next = nullptr;
        for (auto* c : cur->children())
            if (c->name() == part) {
                next = c;
                break;
            }
        cur = next;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return cur;
}

}  // namespace

std::string Builder::prefabChain() const {
    std::string s;
    for (auto it = instances_.rbegin(); it != instances_.rend(); ++it) {
        s += it == instances_.rbegin() ? " in prefab \"" : " inside \"";
        s += it->prefab + "\" (" + it->file + ")";
    }
    return s;
}

std::string Builder::pathBelow(const SceneObject& obj, const SceneObject& root) {
    if (&obj == &root) return ".";
    std::string path = obj.name();
    for (const SceneObject* p = obj.parent(); p && p != &root; p = p->parent())
        path = p->name() + "/" + path;
    return path;
}

const ParsedPrefab* Builder::prefab(const std::string& name, const std::string& on) {
    if (auto it = prefabCache_.find(name); it != prefabCache_.end()) return &it->second;
    std::optional<PrefabText> text;
    if (prefabs_) text = prefabs_(name);
    if (!text) {
        fail(on, "no prefab \"" + name + "\" (looked for " + name + ".json in the prefab folders)");
        return nullptr;
    }
    json root;
    try {
        root = json::parse(text->text);
    } catch (const json::parse_error& e) {
        fail(on, "prefab \"" + name + "\": " + text->file + ": broken JSON at " +
                     textPosition(text->text, e.byte) + ": " + e.what());
        return nullptr;
    } catch (const json::exception& e) {
        fail(on,
             "prefab \"" + name + "\": " + text->file + ": broken JSON: " + parserReason(e.what()));
        return nullptr;
    }
    if (limits::deeperThan(root, limits::kMaxJsonDepth)) {
        fail(on, "prefab \"" + name + "\": " + text->file + ": lists and objects nest more than " +
                     std::to_string(limits::kMaxJsonDepth) + " levels deep");
        return nullptr;
    }
    if (!root.is_object()) {
        fail(on, "prefab \"" + name + "\": " + text->file +
                     ": a prefab file must be one object, {\"name\": ..., \"components\": [...]}");
        return nullptr;
    }
    return &prefabCache_.emplace(name, ParsedPrefab{text->file, std::move(root)}).first->second;
}

bool Builder::instance(const json& o, SceneObject* parent) {
    const json& p = o["prefab"];
    std::string label = o.contains("name") && o["name"].is_string()
                            ? o["name"].get<std::string>()
                            : (p.is_string() ? p.get<std::string>() : std::string());
    if (!p.is_string() || p.get<std::string>().empty())
        return fail(label, "\"prefab\" must be the name of a prefab");
    std::string name = p;
    for (auto& [key, v] : o.items())
        if (!instanceKey(key))
            return fail(label, "unknown key \"" + key +
                                   "\" in a prefab instance (it takes prefab, name, pos, rot, " +
                                   "scale, shown, tag, override, components and children)");
    for (auto& inst : instances_)
        if (inst.prefab == name) {
            std::string chain;
            for (auto& i : instances_) chain += i.prefab + " -> ";
            return fail(label, "prefab \"" + name + "\" holds itself: " + chain + name);
        }
    const json* overrides = nullptr;
    if (auto it = o.find("override"); it != o.end()) {
        if (!overridesWellFormed(*it))
            return fail(
                label, "\"override\" must be {\"Path/To/Child\": {\"Class\": {\"field\": value}}}");
        overrides = &*it;
    }
    const ParsedPrefab* pre = prefab(name, label);
    if (!pre) return false;
    json merged = pre->root;
    for (const char* key : kRootKeys)
        if (auto it = o.find(key); it != o.end()) merged[key] = *it;
    for (const char* key : {"components", "children"}) {
        auto it = o.find(key);
        if (it == o.end()) continue;
        if (!it->is_array()) return fail(label, "\"" + std::string(key) + "\" must be a list");
        json& list = merged[key];
        if (!list.is_array()) list = json::array();
        for (auto& e : *it) list.push_back(e);
    }
    instances_.push_back({name, pre->file, nullptr, overrides, {}});
    bool ok = object(merged, parent) && checkOverridesUsed(instances_.back());
    instances_.pop_back();
    return ok;
}

bool Builder::applyOverrides(Component& comp, SceneObject& obj) {
    const std::string& cls = comp.classInfo().name;
    // Innermost first, so that the instance written last (the scene's) wins.
    for (auto it = instances_.rbegin(); it != instances_.rend(); ++it) {
        PrefabInstance& inst = *it;
        if (!inst.overrides || !inst.root) continue;
        std::string path = pathBelow(obj, *inst.root);
        auto forPath = inst.overrides->find(path);
        if (forPath == inst.overrides->end()) continue;
        auto fields = forPath->find(cls);
        // An object with two components of one class: the first takes it.
        if (fields == forPath->end() || !inst.applied.insert({path, cls}).second) continue;
        for (auto& [key, v] : fields->items()) {
            if (key == "enabled") {
                if (!v.is_boolean())
                    return fail(obj.name(), cls + ".enabled must be true or false");
                comp.setEnabled(v);
                continue;
            }
            const FieldInfo* f = comp.classInfo().field(key);
            if (!f)
                return fail(obj.name(), "override \"" + path + "\": class " + cls +
                                            " has no field \"" + key + "\"");
            if (!value(comp, *f, v, obj.name(), &inst)) return false;
        }
    }
    return true;
}

bool Builder::checkOverridesUsed(const PrefabInstance& inst) {
    if (!inst.overrides) return true;
    for (auto& [path, classes] : inst.overrides->items())
        for (auto& [cls, fields] : classes.items()) {
            if (inst.applied.count({path, cls})) continue;
            SceneObject* target = inst.root ? below(*inst.root, path) : nullptr;
            std::string on = inst.root ? inst.root->name() : inst.prefab;
            if (!target)
                return fail(on, "override \"" + path + "\": no object \"" + path +
                                    "\" in prefab \"" + inst.prefab + "\"");
            return fail(on, "override \"" + path + "\": object \"" + target->name() + "\" has no " +
                                cls + " component");
        }
    return true;
}

}  // namespace fh::scenefile
