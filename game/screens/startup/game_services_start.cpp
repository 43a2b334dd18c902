#include "game/screens/startup/game_services_start.h"

#include "platform/core/engine.h"
#include "platform/services/game_services.h"

namespace fh {

void GameServicesStarter::bind(ClassBinder<GameServicesStarter>& b) {
    b.op("Player", &GameServicesStarter::activate);
}

void GameServicesStarter::start() {
    activate();
}

void GameServicesStarter::activate() {
    // An app without a client (a tool, a unit test) has nothing to start.
    auto* client = engine().service<GameServicesClient>();
    if (!client) return;
    GameServicesConfig config = GameServicesConfig::Builder().build();
    client->initialize(config);
    client->setDebugLogEnabled(true);
    (void)client->activate();
}

}  // namespace fh
