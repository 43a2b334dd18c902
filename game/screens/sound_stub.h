#pragma once
// A sound component without behaviour; scenes may carry it.
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace fh {

class AudioB : public Component {
public:
    static void bind(ClassBinder<AudioB>&) {}
};

}  // namespace fh
