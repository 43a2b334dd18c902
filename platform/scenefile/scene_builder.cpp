/*
 * Turns the parsed JSON of a scene into live objects, components and field values, in two passes
 * over one Builder. The first pass recurses through objects(), object(), plainObject(),
 * component() and value(), writing plain values at once and queueing references and bindings in
 * pending_, because they may name objects that come later in the file. The second pass, resolve(),
 * works through that queue once the whole tree exists. The first failure is kept in error_, and
 * false travels up the call chain to buildSceneObjects(), which hands the text to its caller.
 * Objects made before a failure stay in the scene.
 */
#include "platform/scenefile/scene_builder.h"

#include <cstdint>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/files.h"
#include "platform/core/load_limits.h"
#include "platform/scenefile/object_builder.h"

namespace fh {

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// Writes at most `room` characters of v's JSON text; the recursion stops
// a few levels down, so a deeply nested value cannot overflow the stack.
void describeInto(const json& v, std::string& out, size_t room, int depth) {
    // The room is tested before each piece, not within it: a long text is dumped whole, so the
    // result can pass the limit and describeJson() makes the final cut.
    if (out.size() >= room) return;
    if (!v.is_structured()) {
        out += v.dump();
        return;
    }
    // The outermost value has depth 0, so eight levels are written out and the ninth shrinks to a
    // placeholder.
    if (depth >= 8) {
        out += v.is_array() ? "[...]" : "{...}";
        return;
    }
    out += v.is_array() ? '[' : '{';
    bool first = true;
    for (auto it = v.begin(); it != v.end() && out.size() < room; ++it) {
        if (!first) out += ',';
        first = false;
        // Only an object's iterator has a key; asking an array's for one throws. Dumping the key
        // as JSON adds its quotes and escapes.
        if (v.is_object()) out += json(it.key()).dump() + ':';
        describeInto(*it, out, room, depth + 1);
    }
    // The bracket is closed even when the loop ran out of room.
    out += v.is_array() ? ']' : '}';
}

}  // namespace

std::string describeJson(const json& v) {
    std::string s;
    // Room for 41 is one more than is shown, so a text that was stopped early is at least 41 long
    // and gets cut: 37 characters plus three dots make 40. A text of exactly 40 is kept whole.
    describeInto(v, s, 41, 0);
    return s.size() > 40 ? s.substr(0, 37) + "..." : s;
}

namespace scenefile {

namespace {

// A number of a scene as the float the game keeps: finite and inside the
// world range, or the reason it is refused.
std::string floatProblem(const json& v, float& out) {
    // An empty result means success; on a refusal the out value is left as it was.
    if (!v.is_number()) return "expected a number, got " + describeJson(v);
    // The range is tested on the double, before narrowing, since casting something like 1e300 to
    // float is undefined.
    const double d = v.get<double>();
    if (!limits::inWorldRange(d))
        return "must be a finite number " + limits::worldRangeText() + ", got " + describeJson(v);
    out = static_cast<float>(d);
    return {};
}

// "./Bar" or "." names an object below (or at) the root of the prefab the
// value belongs to.
bool isRelative(const std::string& ref) {
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. Names such as ".Bar" or "../Bar" do not count as relative.
    return ref == "." || ref.rfind("./", 0) == 0;
}
}  // namespace

// Takes the prefab chain from the instances on the stack right now, so it suits the first pass. In
// resolve() the stack is empty, and errors go through failIn() with the chain saved in the
// PendingRef.
bool Builder::fail(const std::string& object, const std::string& what) {
    return failIn(prefabChain(), object, what);
}

bool Builder::failIn(const std::string& where, const std::string& object, const std::string& what) {
    // Later errors are dropped, so the message names the first cause. The result is false in
    // either case, which lets callers write "return fail(...)".
    if (error_.empty()) {
        error_ = file_ + ": ";
        // The chain begins with a space and follows the quoted name directly, as in: object "Bar"
        // in prefab "Hud" (file). Without an object name the chain is left out too.
        if (!object.empty()) error_ += "object \"" + object + "\"" + where + ", ";
        error_ += what;
    }
    return false;
}

bool Builder::objects(const json& list, SceneObject* parent) {
    // The parent is null for the scene's top list, which is entered with depth_ at 0; the depth
    // message below can therefore use its parent unchecked as long as the limit is above 0.
    if (!list.is_array())
        return fail(parent ? parent->name() : "", "\"objects\"/\"children\" must be a list");
    // Children of children, also through prefabs; deeper would only end in
    // a stack overflow somewhere down the line.
    if (depth_ >= limits::kMaxNesting)
        return fail(parent->name(), "\"children\" nest more than " +
                                        std::to_string(limits::kMaxNesting) + " levels deep");
    // Prefab instances come back through this same Builder, so their children add to the count of
    // the lists around them. An early return leaves the count raised, which does no harm because a
    // failure ends the whole build.
    ++depth_;
    for (auto& o : list)
        if (!object(o, parent)) return false;
    --depth_;
    return true;
}

bool Builder::object(const json& o, SceneObject* parent) {
    if (!o.is_object())
        return fail("", "an object entry must be a JSON object, got " + describeJson(o));
    // instance() calls object() again with the prefab's root merged with the instance's own keys.
    // If that root is itself an instance, it takes this branch once more, until a plain root is
    // reached.
    if (o.contains("prefab")) return instance(o, parent);
    return plainObject(o, parent);
}

bool Builder::plainObject(const json& o, SceneObject* parent) {
    auto nameIt = o.find("name");
    if (nameIt == o.end() || !nameIt->is_string() || nameIt->get<std::string>().empty())
        return fail("", "an object has no \"name\"" +
                            (parent ? " (child of \"" + parent->name() + "\")" : std::string()));
    std::string name = *nameIt;
    // The object is made before its other keys are read, so components and children have something
    // to attach to and instances waiting for a root can be given it before any "./" value is
    // queued.
    SceneObject* obj = scene_.createObject(name, parent);
    // The instances whose root this is (a prefab made of another prefab
    // shares its root with it).
    for (auto& inst : instances_)
        if (!inst.root) inst.root = obj;
    for (auto& [key, v] : o.items()) {
        // The name is already used, and the two lists are handled after this loop.
        if (key == "name" || key == "components" || key == "children") continue;
        // Outside a prefab the comparison is with null and cannot match, so "comment" on an
        // ordinary scene object is refused as an unknown key.
        if (key == "comment" && obj == (instances_.empty() ? nullptr : instances_.back().root))
            continue;  // a prefab file may say what it is
        if (key == "tag") {
            if (!v.is_string()) return fail(name, "\"tag\" must be a text");
            obj->setTag(v);
        } else if (key == "shown") {
            if (!v.is_boolean()) return fail(name, "\"shown\" must be true or false");
            obj->setShown(v);
        } else if (key == "pos" || key == "rot" || key == "scale") {
            Vec3 vec;
            if (!toVec3(v, vec))
                return fail(name, "\"" + key + "\" must be [x, y] or [x, y, z] of numbers " +
                                      limits::worldRangeText() + ", got " + describeJson(v));
            if (key == "pos") obj->setLocalPosition(vec);
            if (key == "rot") obj->setLocalRotation(vec);
            if (key == "scale") {
                // toVec3() leaves a missing z at 0, which is right for a position but would
                // flatten the object as a scale: [2, 3] becomes (2, 3, 1) here, while as "pos" it
                // stays (2, 3, 0).
                if (v.size() == 2) vec.z = 1;
                obj->setLocalScale(vec);
            }
        } else {
            // An "override" on an object without "prefab" also ends up here.
            return fail(name, "unknown key \"" + key + "\"");
        }
    }
    if (auto it = o.find("components"); it != o.end()) {
        if (!it->is_array()) return fail(name, "\"components\" must be a list");
        for (auto& c : *it)
            if (!component(c, *obj)) return false;
    }
    if (auto it = o.find("children"); it != o.end())
        if (!objects(*it, obj)) return false;
    return true;
}

// Accepts two or three numbers, a missing z being 0. The out value is written only when every
// number has passed.
bool Builder::toVec3(const json& v, Vec3& out) {
    if (!v.is_array() || v.size() < 2 || v.size() > 3) return false;
    float xyz[3] = {0, 0, 0};
    for (size_t n = 0; n < v.size(); ++n)
        if (!floatProblem(v[n], xyz[n]).empty()) return false;
    out = {xyz[0], xyz[1], xyz[2]};
    return true;
}

bool Builder::component(const json& c, SceneObject& obj) {
    const std::string& on = obj.name();
    if (!c.is_object()) return fail(on, "a component entry must be a JSON object");
    auto cls = c.find("class");
    if (cls == c.end() || !cls->is_string()) return fail(on, "a component has no \"class\"");
    const ClassInfo* info = engine_.registry().find(cls->get<std::string>());
    if (!info) return fail(on, "unknown class \"" + cls->get<std::string>() + "\"");
    // The component exists before its fields are read because value() writes straight into it;
    // fields the JSON does not mention keep what they were created with.
    Component* comp = scene_.addComponent(obj, *info);
    // The innermost instance decides what "./" means. Components that an instance adds to the root
    // were merged into the prefab's list, so they get that same root.
    const PrefabInstance* owner = instances_.empty() ? nullptr : &instances_.back();
    for (auto& [key, v] : c.items()) {
        if (key == "class") continue;
        if (key == "enabled") {
            if (!v.is_boolean()) return fail(on, info->name + ".enabled must be true or false");
            comp->setEnabled(v);
            continue;
        }
        const FieldInfo* f = info->field(key);
        if (!f) return fail(on, "class " + info->name + " has no field \"" + key + "\"");
        if (!value(*comp, *f, v, on, owner)) return false;
    }
    // Overrides come after the component's own fields so that they win, and before the class check
    // so that it judges the final values. References are still only queued at that point, so the
    // check cannot see them set.
    if (!applyOverrides(*comp, obj)) return false;
    if (info->check)
        if (std::string problem = info->check(*comp); !problem.empty()) return fail(on, problem);
    return true;
}

// Checks one JSON value against the field's kind and stores it in the component. It also serves
// applyOverrides(), so a field may be written more than once and the last write stays.
bool Builder::value(Component& comp, const FieldInfo& f, const json& v, const std::string& on,
                    const PrefabInstance* owner) {
    const std::string what = comp.classInfo().name + "." + f.name;
    auto wrong = [&] {
        return fail(on, what + ": expected " + fieldKindName(f.kind) + ", got " + describeJson(v));
    };
    // A number out of range says so; one of the wrong kind says what was expected.
    auto number = [&](const json& e, float& out) {
        if (!e.is_number()) return wrong();
        std::string problem = floatProblem(e, out);
        return problem.empty() ? true : fail(on, what + ": " + problem);
    };
    auto later = [&] {
        // The value is copied because inside a prefab it can belong to the merged JSON local to
        // instance(), which is gone before resolve(). The root and the chain are saved for the
        // same reason: the instance stack has been popped by then. An overridden reference has two
        // entries for one field; they are resolved in order, so the override is written last, but
        // the first must resolve as well.
        pending_.push_back({&comp, &f, v, on, owner ? owner->root : nullptr, prefabChain()});
        return true;
    };
    switch (f.kind) {
        case FieldKind::Float:
            return number(v, f.ref<float>(comp));
        case FieldKind::Int: {
            // A number written with a fraction, even 2.0, is not an integer to the parser and is
            // refused.
            if (!v.is_number_integer()) return wrong();
            // The parser keeps non-negative integers as unsigned 64-bit. Read as signed,
            // 18446744073709551615 would turn into -1 and pass the range test, so each form is
            // compared in its own type.
            const bool fits =
                v.is_number_unsigned()
                    ? v.get<uint64_t>() <= uint64_t{std::numeric_limits<int32_t>::max()}
                    : v.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                          v.get<int64_t>() <= std::numeric_limits<int32_t>::max();
            if (!fits)
                return fail(on, what +
                                    ": must be a whole number from -2147483648 to 2147483647, "
                                    "got " +
                                    describeJson(v));
            f.ref<int32_t>(comp) = static_cast<int32_t>(v.get<int64_t>());
            return true;
        }
        case FieldKind::Bool:
            if (!v.is_boolean()) return wrong();
            f.ref<bool>(comp) = v.get<bool>();
            return true;
        case FieldKind::Text:
            if (!v.is_string()) return wrong();
            f.ref<std::string>(comp) = v.get<std::string>();
            return true;
        case FieldKind::Vec3: {
            // Same shape as toVec3(), but each element goes through number(), so the message tells
            // a wrong kind from a number out of range.
            if (!v.is_array() || v.size() < 2 || v.size() > 3) return wrong();
            float xyz[3] = {0, 0, 0};
            for (size_t n = 0; n < v.size(); ++n)
                if (!number(v[n], xyz[n])) return false;
            f.ref<Vec3>(comp) = {xyz[0], xyz[1], xyz[2]};
            return true;
        }
        case FieldKind::Color: {
            if (!v.is_array() || v.size() < 3 || v.size() > 4) return wrong();
            // Three numbers give an opaque colour, alpha staying 1.
            float rgba[4] = {0, 0, 0, 1};
            for (size_t n = 0; n < v.size(); ++n)
                if (!number(v[n], rgba[n])) return false;
            f.ref<Color>(comp) = {rgba[0], rgba[1], rgba[2], rgba[3]};
            return true;
        }
        case FieldKind::TextList: {
            if (!v.is_array()) return wrong();
            auto& list = f.ref<std::vector<std::string>>(comp);
            // Emptied first, so an override replaces the list instead of adding to it.
            list.clear();
            for (auto& e : v) {
                if (!e.is_string()) return wrong();
                list.push_back(e);
            }
            return true;
        }
        case FieldKind::FloatList: {
            if (!v.is_array()) return wrong();
            auto& list = f.ref<std::vector<float>>(comp);
            // Replaced as a whole, like the text list above.
            list.clear();
            for (auto& e : v) {
                float x = 0;
                if (!number(e, x)) return false;
                list.push_back(x);
            }
            return true;
        }
        case FieldKind::TextAsset: {
            if (!v.is_string()) return wrong();
            std::string name = v.get<std::string>();
            auto& asset = f.ref<TextAsset>(comp);
            asset.name = name;
            // Paths inside the texts folder only.
            if (std::string problem = limits::contentPathProblem(name); !problem.empty())
                return fail(on, what + ": the text file name \"" + name + "\" " + problem);
            // In the player's language, from the scene's texts folder.
            asset.folder = textDir_.empty() ? engine_.texts().folder() : textDir_;
            std::string path = engine_.texts().assetPath(asset.folder, name);
            if (!readWholeFile(path, asset.text))
                return fail(on, comp.classInfo().name + "." + f.name +
                                    ": cannot read the text file \"" + path + "\"");
            asset.loaded = true;
            return true;
        }
        case FieldKind::TextKey: {
            if (!v.is_string()) return wrong();
            std::string key = v.get<std::string>();
            // An empty key is accepted without a look at the table; any other must exist, so a
            // mistyped key stops the load instead of showing up in play.
            if (!key.empty() && !engine_.texts().has(key))
                return fail(on, what + ": no text \"" + key + "\" in the English text table (" +
                                    std::string(Texts::kReference) + ".json of the texts folder)");
            f.ref<TextKey>(comp).key = std::move(key);
            return true;
        }
        case FieldKind::Object:
        case FieldKind::Component:
            // Only the shape is checked now, which lets resolve() read the value as a string
            // without testing again. Null is allowed and clears the reference.
            if (!v.is_null() && !v.is_string()) return wrong();
            return later();
        case FieldKind::Binding:
            if (!v.is_object()) return wrong();
            return later();
        case FieldKind::BindingList:
            if (!v.is_array()) return wrong();
            // binding() walks the keys of each entry, so every one must be an object before it is
            // queued.
            for (auto& e : v)
                if (!e.is_object()) return wrong();
            return later();
    }
    // Each case above returns, so only a kind without a case gets here.
    return wrong();
}

// Finds an object by a path below the prefab root or by its name in the scene. A null result means
// the error is already recorded, so callers just return false.
SceneObject* Builder::lookup(const std::string& name, SceneObject* base, const std::string& on,
                             const std::string& what, const std::string& where) {
    if (isRelative(name)) {
        if (!base) {
            failIn(where, on,
                   what + ": \"" + name + "\" names an object inside a prefab, and this is not " +
                       "part of one");
            return nullptr;
        }
        SceneObject* cur = base;
        // For "." the rest is empty, the loop does not run and the root itself is the answer.
        // "./Bar/Fill" becomes "Bar/Fill": the first round takes "Bar" and moves start to 4, the
        // second takes "Fill" and finds no further slash.
        std::string rest = name == "." ? "" : name.substr(2);
        size_t start = 0;
        while (cur && start < rest.size()) {
            size_t end = rest.find('/', start);
            std::string part = rest.substr(start, end == std::string::npos ? end : end - start);
            SceneObject* next = nullptr;
            // The loop goes on after a match to catch a second child of the same name. A reference
            // must be unique, whereas below(), used for override messages, takes the first.
            for (auto* c : cur->children()) {
                if (c->name() != part) continue;
                if (next) {
                    failIn(where, on,
                           what + ": \"" + name + "\": \"" + part + "\" is not unique below \"" +
                               cur->name() + "\"");
                    return nullptr;
                }
                next = c;
            }
            cur = next;
            if (end == std::string::npos) break;
            start = end + 1;
        }
        if (!cur) failIn(where, on, what + ": no object \"" + name + "\" in the prefab");
        return cur;
    }
    bool ambiguous = false;
    SceneObject* o = scene_.findObject(name, &ambiguous);
    // Tested before the null check, so a name shared by several objects is reported as such and
    // not as missing.
    if (ambiguous) {
        failIn(where, on,
               what + ": object name \"" + name + "\" is not unique; use a path such as \"Parent/" +
                   name + "\"");
        return nullptr;
    }
    if (!o) failIn(where, on, what + ": no object \"" + name + "\" in the scene");
    return o;
}

// Fills one binding from its JSON: the component to call, the operation and an optional number.
// Errors use the place and chain saved in the PendingRef.
bool Builder::binding(const json& v, Component& holder, const PendingRef& p, Binding& out) {
    const std::string& on = p.objectName;
    std::string what = p.comp->classInfo().name + "." + p.field->name;
    for (auto& [key, e] : v.items())
        if (key != "target" && key != "class" && key != "op" && key != "arg")
            return failIn(p.where, on, what + ": unknown key \"" + key + "\" in a binding");
    // A missing key and one that is not a text both give an empty string; for "class" and "op" the
    // test below refuses either.
    auto str = [&](const char* k) -> std::string {
        auto it = v.find(k);
        return it != v.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    out.targetObject = str("target");
    out.targetClass = str("class");
    out.op = str("op");
    if (out.targetClass.empty() || out.op.empty())
        return failIn(p.where, on, what + ": a binding needs \"class\" and \"op\"");
    // Without a "target" the binding acts on the object that holds it.
    SceneObject* target = &holder.object();
    if (!out.targetObject.empty()) {
        target = lookup(out.targetObject, p.base, on, what, p.where);
        if (!target) return false;
    }
    const ClassInfo* cls = engine_.registry().find(out.targetClass);
    if (!cls) return failIn(p.where, on, what + ": unknown class \"" + out.targetClass + "\"");
    // Classes are compared by the address of their ClassInfo, so it must be the very entry the
    // registry returned; the first such component is taken.
    for (auto& c : target->components())
        if (&c->classInfo() == cls) {
            out.target = c.get();
            break;
        }
    if (!out.target)
        return failIn(
            p.where, on,
            what + ": object \"" + target->name() + "\" has no " + out.targetClass + " component");
    out.opInfo = cls->op(out.op);
    if (!out.opInfo)
        return failIn(p.where, on,
                      what + ": class " + out.targetClass + " has no operation \"" + out.op + "\"");
    auto arg = v.find("arg");
    // The argument must match the operation both ways: given to one that takes none, or missing
    // for one that needs it, it is an error.
    if (arg != v.end()) {
        float argValue = 0;
        if (!floatProblem(*arg, argValue).empty())
            return failIn(p.where, on,
                          what + ": \"arg\" must be a number " + limits::worldRangeText());
        if (!out.opInfo->takesFloat)
            return failIn(p.where, on,
                          what + ": " + out.targetClass + "." + out.op + " takes no argument");
        out.hasArg = true;
        out.arg = argValue;
    } else if (out.opInfo->takesFloat) {
        return failIn(p.where, on,
                      what + ": " + out.targetClass + "." + out.op + " needs a number \"arg\"");
    }
    return true;
}

// Runs after the whole tree is built and takes the queue in the order it was filled, stopping at
// the first entry that cannot be resolved.
bool Builder::resolve() {
    for (auto& p : pending_) {
        const FieldInfo& f = *p.field;
        std::string what = p.comp->classInfo().name + "." + f.name;
        switch (f.kind) {
            case FieldKind::Object: {
                auto& ref = f.ref<ObjRef>(*p.comp);
                if (p.value.is_null()) {
                    ref.reset();
                    break;
                }
                SceneObject* o =
                    lookup(p.value.get<std::string>(), p.base, p.objectName, what, p.where);
                if (!o) return false;
                ref = ObjRef(o);
                break;
            }
            case FieldKind::Component: {
                auto& ref = f.ref<AnyRef>(*p.comp);
                if (p.value.is_null()) {
                    ref.reset();
                    break;
                }
                SceneObject* o =
                    lookup(p.value.get<std::string>(), p.base, p.objectName, what, p.where);
                if (!o) return false;
                Component* hit = nullptr;
                // The field itself decides which components fit, and the first one that does is
                // used, so the order of components on the object matters.
                for (auto& c : o->components())
                    if (f.accepts(c.get())) {
                        hit = c.get();
                        break;
                    }
                if (!hit) {
                    // The registry may not know the wanted type; the message then says "matching"
                    // in place of a class name.
                    const ClassInfo* want = engine_.registry().classOf(f.refType);
                    return failIn(p.where, p.objectName,
                                  what + ": object \"" + o->name() + "\" has no " +
                                      (want ? want->name : std::string("matching")) + " component");
                }
                ref.setAny(hit);
                break;
            }
            case FieldKind::Binding:
                if (!binding(p.value, *p.comp, p, f.ref<Binding>(*p.comp))) return false;
                break;
            case FieldKind::BindingList: {
                auto& list = f.ref<std::vector<Binding>>(*p.comp);
                // Cleared so that an overriding list replaces the one resolved before it.
                list.clear();
                for (auto& e : p.value) {
                    // Built apart and moved in when complete, so a refused binding never enters
                    // the list.
                    Binding b;
                    if (!binding(e, *p.comp, p, b)) return false;
                    list.push_back(std::move(b));
                }
                break;
            }
            // value() queues only the four kinds above.
            default:
                break;
        }
    }
    return true;
}

}  // namespace scenefile

bool buildSceneObjects(Engine& engine, Scene& scene, const json& objects, const std::string& file,
                       const std::string& textDir, const PrefabLookup& prefabs,
                       std::string& error) {
    scenefile::Builder b(engine, scene, file, textDir, prefabs);
    // A null parent puts these objects at the top of the scene.
    if (!b.objects(objects, nullptr)) {
        error = b.error();
        return false;
    }
    scene.finishBuilding();
    // Must follow the whole first pass, since a reference near the top of the file may name the
    // last object in it. The error text is written only on failure.
    if (!b.resolve()) {
        error = b.error();
        return false;
    }
    return true;
}

}  // namespace fh
