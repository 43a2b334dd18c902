#pragma once
// Starts the platform's game-services client: default configuration,
// initialise, debug log on, activate. At its start call and again at each
// use of `Player`. The game asks nothing more of the client (no sign-in, no
// scores).
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace fh {

class GameServicesStarter : public Component {
public:
    static void bind(ClassBinder<GameServicesStarter>& b);

    void start() override;
    void activate();  // "Player"
};

}  // namespace fh
