#pragma once
// Showing and hiding referenced objects. An unset reference ends the
// operation that uses it (the game's rule), so these stop at the first
// unset one and report false; the caller then ends its call too.
#include "platform/core/ref.h"

namespace fh {

template <class... R>
[[nodiscard]] bool showObjects(const R&... refs) {
    auto one = [](const ObjRef& o) {
        if (!o) return false;
        o->show();
        return true;
    };
    return (one(refs) && ...);
}

template <class... R>
[[nodiscard]] bool hideObjects(const R&... refs) {
    auto one = [](const ObjRef& o) {
        if (!o) return false;
        o->hide();
        return true;
    };
    return (one(refs) && ...);
}

}  // namespace fh
