/*
 * Keeps the table that leads from a class name or C++ type to the class's factory, fields and
 * operations. newClass uses the position in classes_ as the id, and both lookup maps store that
 * id, so entries must never be reordered or erased. Lookups answer null for something unknown,
 * while a second registration of a name or a field read as the wrong type throws.
 */
#include "platform/core/registry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/core/component.h"

namespace fh {

const char* fieldKindName(FieldKind k) {
    switch (k) {
        case FieldKind::Float:
            return "a number";
        case FieldKind::Int:
            return "a whole number";
        case FieldKind::Bool:
            return "true or false";
        case FieldKind::Text:
            return "a text";
        case FieldKind::Vec3:
            return "a vector [x, y, z]";
        case FieldKind::Color:
            return "a colour [r, g, b] or [r, g, b, a]";
        case FieldKind::Object:
            return "an object name";
        case FieldKind::Component:
            return "an object name";
        case FieldKind::Binding:
            return "a binding {\"target\", \"class\", \"op\"}";
        case FieldKind::BindingList:
            return "a list of bindings";
        case FieldKind::TextList:
            return "a list of texts";
        case FieldKind::FloatList:
            return "a list of numbers";
        case FieldKind::TextAsset:
            return "a text file name under content/texts";
        case FieldKind::TextKey:
            return "a text key of content/texts/en.json";
    }
    return "?";
}

const FieldInfo* ClassInfo::field(std::string_view n) const {
    // ClassBinder asks this before it adds a field and refuses a name already present, so the
    // first match is the only one.
    for (auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const OpInfo* ClassInfo::op(std::string_view n) const {
    for (auto& o : ops)
        if (o.name == n) return &o;
    return nullptr;
}

Registry::Registry() = default;
Registry::~Registry() = default;

namespace {

// The C++ name of a type as written in the code, for messages.
std::string typeName(std::type_index t) {
    int status = 0;
    // __cxa_demangle returns memory from malloc, hence std::free as the deleter; if it fails, the
    // raw type name is used.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(t.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : t.name();
}

}  // namespace

void FieldInfo::wrongType(std::type_index asked) const {
    throw RegistryError("field \"" + name + "\" holds " + fieldKindName(kind) + " (" +
                        typeName(valueType) + "), not " + typeName(asked));
}

ClassInfo& Registry::newClass(std::string name, std::type_index type) {
    // Tested before anything is stored, so a refused name leaves the table unchanged.
    if (byName_.count(name)) throw RegistryError("class \"" + name + "\" is registered twice");
    auto info = std::make_unique<ClassInfo>();
    info->name = name;
    info->id = static_cast<uint32_t>(classes_.size());
    info->type = type;
    byName_.emplace(std::move(name), info->id);
    byType_.emplace(type, info->id);  // keeps the first name registered for the type
    // Each entry has its own allocation, so references to a ClassInfo stay valid when the vector
    // grows.
    classes_.push_back(std::move(info));
    return *classes_.back();
}

const ClassInfo* Registry::find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : classes_[it->second].get();
}

const ClassInfo* Registry::classOf(std::type_index t) const {
    auto it = byType_.find(t);
    return it == byType_.end() ? nullptr : classes_[it->second].get();
}

std::unique_ptr<Component> Registry::create(const ClassInfo& info) const {
    auto c = info.factory();
    // The component points at the class entry instead of copying it, so the entry has to outlive
    // the component.
    c->class_ = &info;
    // A factory that makes a type derived from the registered one may bring
    // a tick of its own.
    c->ticks_ = info.ticks || typeid(*c) != info.type;
    return c;
}

}  // namespace fh
