#include "game/level/puzzle_lookup.h"

#include <optional>
#include <string_view>

#include "platform/core/engine.h"

namespace fh {

namespace {

// A float field of the first live component of a class known only by name;
// nothing when either is missing.
std::optional<float> firstLiveFloat(const Component& from, std::string_view cls,
                                    std::string_view field) {
    const ClassInfo* info = from.engine().registry().find(cls);
    if (!info) return std::nullopt;
    const FieldInfo* f = info->field(field);
    if (!f || f->kind != FieldKind::Float) return std::nullopt;
    Component* c = from.scene().findFirst(*info);
    if (!c) return std::nullopt;
    return f->ref<float>(*c);
}

}  // namespace

bool puzzleSolved(const Component& from) {
    auto a = firstLiveFloat(from, "A19", "A");
    auto m = firstLiveFloat(from, "M19", "M");
    return a && m && *a == 1 && *m == 1;
}

}  // namespace fh
