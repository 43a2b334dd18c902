#pragma once
// Switches a component on or off from a control. A component that should
// only start counting frames when the player asks (the loading screen's
// progress, from the tap on Start) is set `"enabled": false` in the scene
// and switched on by the control, before the control's other calls.
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace fh {

class ComponentSwitch : public Component {
public:
    static void bind(ClassBinder<ComponentSwitch>& b);
    Ref<Component> target;  // the first component of the named object

    void on();
    void off();
};

}  // namespace fh
