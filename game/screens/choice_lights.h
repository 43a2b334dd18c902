#pragma once
// A pair of On and Off buttons that shows which way a setting stands: the
// button of the current state takes the lit colour, the other the dim one.
// Shared by the sound switches and the strength upgrades' cards.
#include "platform/core/ref.h"
#include "platform/ui/widgets.h"

namespace fh {

inline void lightChoices(const ObjRef& onChoice, const ObjRef& offChoice, bool on, const Color& lit,
                         const Color& dim) {
    if (onChoice)
        if (auto* image = onChoice->get<Image>()) image->color = on ? lit : dim;
    if (offChoice)
        if (auto* image = offChoice->get<Image>()) image->color = on ? dim : lit;
}

}  // namespace fh
