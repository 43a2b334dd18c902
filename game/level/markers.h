#pragma once
// Empty marker components (tslsk, dg, luz): scenes place them on objects
// that other components look up by class.
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace fh {

class Marker : public Component {
public:
    static void bind(ClassBinder<Marker>&) {}
};

}  // namespace fh
