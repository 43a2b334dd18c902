#include "platform/ui/stored_switch.h"

#include "platform/store/store.h"

namespace fh {

void StoredSwitch::bind(ClassBinder<StoredSwitch>& b) {
    b.field("key", &StoredSwitch::key);
    b.field("atLeast", &StoredSwitch::atLeast);
    b.field("target", &StoredSwitch::target);
}

void StoredSwitch::tick() {
    if (!target || key.empty()) return;
    target->setShown(store().getFloat(key) >= atLeast);
}

}  // namespace fh
