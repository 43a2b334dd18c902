#pragma once
// The all-time count of killed enemies, kept in the store.
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace fh {

class Enemys : public Component {
public:
    static void bind(ClassBinder<Enemys>& b);
    float NumEnmyTime = 0;
    float NumEnmy = 0;
};

}  // namespace fh
