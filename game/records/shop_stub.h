#pragma once
// A shop component without behaviour; scenes may carry it.
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace fh {

class Payy : public Component {
public:
    static void bind(ClassBinder<Payy>&) {}
};

}  // namespace fh
