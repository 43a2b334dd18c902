#pragma once
// The star total over all levels.
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace fh {

class Njm : public Component {
public:
    static void bind(ClassBinder<Njm>& b);

    float NjmNum = 0;
    // Adds to the total and stores it at once (the goal's star events).
    void NjmNumm(float NjmNume);
};

}  // namespace fh
