/*
 * Lets a control enable or disable the component that target refers to; with no target, both calls
 * do nothing.
 */
#include "platform/ui/component_switch.h"

namespace fh {

void ComponentSwitch::bind(ClassBinder<ComponentSwitch>& b) {
    b.field("target", &ComponentSwitch::target);
    b.op("on", &ComponentSwitch::on);
    b.op("off", &ComponentSwitch::off);
}

void ComponentSwitch::on() {
    if (target) target->setEnabled(true);
}

void ComponentSwitch::off() {
    if (target) target->setEnabled(false);
}

}  // namespace fh
