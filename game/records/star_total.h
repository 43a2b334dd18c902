#pragma once
// The star total over all levels.
#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/store/store.h"

namespace fh {

class Njm : public Component {
public:
    static void bind(ClassBinder<Njm>& b);

    float total = 0;  // "NjmNum": stars over all levels, mirrored in the store
    // Adds to the total and stores it at once (the goal's star events).
    void NjmNumm(float stars);
    void Dilet();  // reset: 0, stored by the next tick

    void start() override;
    void tick() override;

private:
    StoreKey totalKey_{"NjmNum"};
};

}  // namespace fh
