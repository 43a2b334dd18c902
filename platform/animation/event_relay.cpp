/*
 * Exposes the onRelay list and, on Relay, invokes its bindings in list order.
 */
#include "platform/animation/event_relay.h"

namespace fh {

void EventRelay::bind(ClassBinder<EventRelay>& b) {
    b.field("onRelay", &EventRelay::onRelay);
    b.op("Relay", &EventRelay::Relay);
}

void EventRelay::Relay() {
    for (auto& binding : onRelay) binding.invoke();
}

}  // namespace fh
