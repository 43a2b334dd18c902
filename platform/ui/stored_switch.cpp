/*
 * Compares a stored number with a threshold in each tick and sets two objects to opposite
 * visibility; an empty key leaves both as they are.
 */
#include "platform/ui/stored_switch.h"

#include "platform/store/store.h"

namespace fh {

void StoredSwitch::bind(ClassBinder<StoredSwitch>& b) {
    b.field("key", &StoredSwitch::key);
    b.field("atLeast", &StoredSwitch::atLeast);
    b.field("target", &StoredSwitch::target);
    b.field("otherwise", &StoredSwitch::otherwise);
}

void StoredSwitch::tick() {
    if (key.empty()) return;
    bool on = store().getFloat(key) >= atLeast;
    if (target) target->setShown(on);
    if (otherwise) otherwise->setShown(!on);
}

}  // namespace fh
