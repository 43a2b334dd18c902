#pragma once
// The in-level controls: touch forwarding, pause menu, restarts and the
// return-to-menu flag `True`.
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace fh {

class MobileGood : public Component {
public:
    static void bind(ClassBinder<MobileGood>& b);
    float True = 0;  // 2: the player asked to go back to the main menu
};

}  // namespace fh
