#pragma once
// Registration by name: every component class declares, once, in a static
// bind() function, its factory, its fields and its operations. Scenes,
// controls, animation events and the scenario runner reach components only
// through this table.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/binding.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/text_asset.h"

namespace fh {

class Component;
class Texts;
struct ClassInfo;

enum class FieldKind {
    Float,
    Int,
    Bool,
    Text,         // a string value (also asset names)
    Vec3,         // [x, y, z]
    Color,        // [r, g, b, a] on the 0..1 scale
    Object,       // ObjRef: a scene object by name or path
    Component,    // Ref<T>: the component of type T on the named object
    Binding,      // one bound operation
    BindingList,  // several bound operations, called in order
    TextList,     // a list of strings
    FloatList,    // a list of numbers (polygon points x0, y0, x1, y1, ...)
    TextAsset,    // a plain-text file under content/texts, loaded with the scene
    TextKey,      // a key of the text tables, checked when the scene loads
};

const char* fieldKindName(FieldKind k);

// A registration or field access that cannot be right: a name bound twice,
// a field read as a type it does not hold. Thrown at start-up (or at the
// first wrong access), never caught quietly: it is a fault in the code.
class RegistryError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

struct FieldInfo {
    std::string name;
    FieldKind kind;
    bool isPublic = true;
    // For Component fields: does a component fit the reference, and what
    // the reference wants (for messages).
    std::function<bool(const fh::Component*)> accepts;
    std::type_index refType = typeid(void);
    // The C++ type of the member (Ref<T> for a component reference).
    std::type_index valueType = typeid(void);
    std::function<void*(fh::Component&)> address;

    // Does the field hold a V? Every component reference also reads as its
    // untyped base AnyRef.
    template <class V>
    bool holds() const {
        if constexpr (std::is_same_v<V, AnyRef>)
            return kind == FieldKind::Component;
        else
            return valueType == typeid(V);
    }
    // The field's member in `c`; a RegistryError if it is no V.
    template <class V>
    V& ref(fh::Component& c) const {
        if (!holds<V>()) wrongType(typeid(V));
        return *static_cast<V*>(address(c));
    }

private:
    [[noreturn]] void wrongType(std::type_index asked) const;
};

struct OpInfo {
    std::string name;
    bool takesFloat = false;
    bool isPublic = true;
    std::function<void(fh::Component&, float)> call;
};

struct ClassInfo {
    std::string name;
    uint32_t id = 0;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<fh::Component>()> factory;
    std::vector<FieldInfo> fields;
    std::vector<OpInfo> ops;
    // Checks the field values a scene gave a component, once they are all
    // set: empty when fine, else what is wrong ("TileMap.tileSize must ...").
    std::function<std::string(const fh::Component&)> check;
    // Puts the current language's texts into a component that shows them
    // (a label naming a text key): run when its scene is built and whenever
    // the language changes.
    std::function<void(fh::Component&, const Texts&)> localize;
    // The class (or a base between it and Component) has its own tick: only
    // such components are in a scene's tick list.
    bool ticks = true;

    const FieldInfo* field(std::string_view n) const;
    const OpInfo* op(std::string_view n) const;
};

template <class T>
struct FieldKindOf;
template <>
struct FieldKindOf<float> {
    static constexpr FieldKind kind = FieldKind::Float;
};
template <>
struct FieldKindOf<int32_t> {
    static constexpr FieldKind kind = FieldKind::Int;
};
template <>
struct FieldKindOf<bool> {
    static constexpr FieldKind kind = FieldKind::Bool;
};
template <>
struct FieldKindOf<std::string> {
    static constexpr FieldKind kind = FieldKind::Text;
};
template <>
struct FieldKindOf<Vec3> {
    static constexpr FieldKind kind = FieldKind::Vec3;
};
template <>
struct FieldKindOf<Color> {
    static constexpr FieldKind kind = FieldKind::Color;
};
template <>
struct FieldKindOf<ObjRef> {
    static constexpr FieldKind kind = FieldKind::Object;
};
template <>
struct FieldKindOf<Binding> {
    static constexpr FieldKind kind = FieldKind::Binding;
};
template <>
struct FieldKindOf<std::vector<Binding>> {
    static constexpr FieldKind kind = FieldKind::BindingList;
};
template <>
struct FieldKindOf<std::vector<std::string>> {
    static constexpr FieldKind kind = FieldKind::TextList;
};

template <>
struct FieldKindOf<std::vector<float>> {
    static constexpr FieldKind kind = FieldKind::FloatList;
};
template <>
struct FieldKindOf<TextAsset> {
    static constexpr FieldKind kind = FieldKind::TextAsset;
};
template <>
struct FieldKindOf<TextKey> {
    static constexpr FieldKind kind = FieldKind::TextKey;
};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};

enum class Access { Public, Private };

// Handed to T::bind(); records T's fields and operations in declaration order.
template <class T>
class ClassBinder {
public:
    explicit ClassBinder(ClassInfo& info) : info_(info) {}

    template <class V>
    void field(std::string name, V T::*member, Access access = Access::Public) {
        FieldInfo f;
        f.name = std::move(name);
        f.isPublic = access == Access::Public;
        f.valueType = typeid(V);
        f.address = [member](Component& c) -> void* { return &(static_cast<T&>(c).*member); };
        if constexpr (IsRef<V>::value) {
            using U = typename IsRef<V>::Target;
            f.kind = FieldKind::Component;
            f.accepts = [](const Component* c) { return dynamic_cast<const U*>(c) != nullptr; };
            f.refType = typeid(U);
        } else {
            f.kind = FieldKindOf<V>::kind;
        }
        addField(std::move(f));
    }

    // A numbered family held as an array: pattern "B{}v" with first..last
    // registers "B1v".."B26v", each bound to element n of the array.
    template <class V, size_t N>
    void fieldFamily(std::string_view pattern, std::array<V, N> T::*member, int first, int last,
                     Access access = Access::Public) {
        for (int n = first; n <= last; ++n) {
            FieldInfo f;
            f.name = expand(pattern, n);
            f.kind = FieldKindOf<V>::kind;
            f.isPublic = access == Access::Public;
            f.valueType = typeid(V);
            f.address = [member, n](Component& c) -> void* {
                return &(static_cast<T&>(c).*member)[n];
            };
            addField(std::move(f));
        }
    }

    // The class's own limits on what a scene may set (sizes that must have an
    // area, file names that must stay in their folder).
    void check(std::string (*fn)(const T&)) {
        info_.check = [fn](const Component& c) { return fn(static_cast<const T&>(c)); };
    }

    // How the class shows texts of the current language (ClassInfo::localize).
    void localize(void (T::*fn)(const Texts&)) {
        info_.localize = [fn](Component& c, const Texts& t) { (static_cast<T&>(c).*fn)(t); };
    }

    void op(std::string name, void (T::*fn)(), Access access = Access::Public) {
        addOp({std::move(name), false, access == Access::Public,
               [fn](Component& c, float) { (static_cast<T&>(c).*fn)(); }});
    }
    void op(std::string name, void (T::*fn)(float), Access access = Access::Public) {
        addOp({std::move(name), true, access == Access::Public,
               [fn](Component& c, float a) { (static_cast<T&>(c).*fn)(a); }});
    }
    // A numbered family of operations sharing one rule: "b{}" for 1..26 calls
    // fn(component, n).
    void opFamily(std::string_view pattern, int first, int last, void (T::*fn)(int),
                  Access access = Access::Public) {
        for (int n = first; n <= last; ++n)
            addOp({expand(pattern, n), false, access == Access::Public,
                   [fn, n](Component& c, float) { (static_cast<T&>(c).*fn)(n); }});
    }

    static std::string expand(std::string_view pattern, int n) {
        std::string s(pattern);
        auto at = s.find("{}");
        return at == std::string::npos ? s : s.replace(at, 2, std::to_string(n));
    }

private:
    ClassInfo& info_;
    // A name bound twice would leave the second binding unreachable.
    void addField(FieldInfo f) {
        if (info_.field(f.name))
            throw RegistryError("class \"" + info_.name + "\": field \"" + f.name +
                                "\" is bound twice");
        info_.fields.push_back(std::move(f));
    }
    void addOp(OpInfo o) {
        if (info_.op(o.name))
            throw RegistryError("class \"" + info_.name + "\": operation \"" + o.name +
                                "\" is bound twice");
        info_.ops.push_back(std::move(o));
    }
};

class Registry {
public:
    Registry();
    ~Registry();
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    // Registers T under `name`, built by its default constructor, described
    // by T::bind. The first name registered for T is T's own class for
    // typed scene lookups. A name registered twice, or a field or operation
    // bound twice, throws a RegistryError.
    template <class T>
    const ClassInfo& add(std::string name) {
        return add<T>(std::move(name), [] { return std::make_unique<T>(); });
    }
    // Registers one member of a family that shares T: the factory gives the
    // member its parameters (which hero it watches, which marks it writes).
    template <class T>
    const ClassInfo& add(std::string name, std::function<std::unique_ptr<T>()> make) {
        ClassInfo& info = newClass(std::move(name), typeid(T));
        info.factory = [make] { return std::unique_ptr<Component>(make().release()); };
        info.ticks = !std::is_same_v<decltype(&T::tick), void (Component::*)()>;
        ClassBinder<T> binder(info);
        T::bind(binder);
        return info;
    }

    const ClassInfo* find(std::string_view name) const;
    // The class registered first for C++ type T; null if T was never registered.
    const ClassInfo* classOf(std::type_index t) const;
    template <class T>
    const ClassInfo* classOf() const {
        return classOf(typeid(T));
    }
    size_t size() const { return classes_.size(); }
    const ClassInfo& at(uint32_t id) const { return *classes_[id]; }

    // Makes a component of the named class; null for an unknown name.
    std::unique_ptr<Component> create(const ClassInfo& info) const;

private:
    ClassInfo& newClass(std::string name, std::type_index type);
    std::vector<std::unique_ptr<ClassInfo>> classes_;
    std::unordered_map<std::string, uint32_t> byName_;
    std::unordered_map<std::type_index, uint32_t> byType_;
};

}  // namespace fh
