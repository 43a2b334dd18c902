#pragma once
// Shows an object while a stored number is at least a given value, and
// hides it otherwise: a control that only works from some point on (the
// intro's skip, from the third start) is shown only from then on. A second
// object may stand for the other case (a shop button's "Buy" until the
// stored flag says owned, its "Choose" from then on). Checked every frame
// tick, so what a start call stored is seen at the first frame.
#include <string>

#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace fh {

class StoredSwitch : public Component {
public:
    static void bind(ClassBinder<StoredSwitch>& b);
    std::string key;    // a float key of the store
    float atLeast = 1;  // shown from this stored value on
    ObjRef target;      // the object shown or hidden; keep it off this object
    ObjRef otherwise;   // optional: shown while target is hidden, and hidden while it shows

    void tick() override;
};

}  // namespace fh
