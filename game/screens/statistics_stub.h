#pragma once
// A statistics component without behaviour; scenes may carry it.
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace fh {

class ScripMy : public Component {
public:
    static void bind(ClassBinder<ScripMy>&) {}
};

}  // namespace fh
