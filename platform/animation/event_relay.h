#pragma once
// Passes an animation event on to operations of other objects. Animation
// events can only call operations on their own object; a level's goal
// animation, for one, must also mark the level cleared in the level record.
// Put a relay on the animated object and name its operations in `onRelay`;
// an event calling "Relay" calls them in order.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace fh {

class EventRelay : public Component {
public:
    static void bind(ClassBinder<EventRelay>& b);
    std::vector<Binding> onRelay;
    void Relay();
};

}  // namespace fh
