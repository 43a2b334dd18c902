/*
 * Registers the start-up components. Apart from Video, each registered string differs from its
 * class name (LogoVideo is "Videoo"), so a search for one will not find the other.
 */
#include "game/screens/register_screens.h"
#include "game/screens/startup/game_services_start.h"
#include "game/screens/startup/intro_video.h"
#include "game/screens/startup/loading_screen.h"
#include "game/screens/startup/logo_video.h"
#include "game/screens/startup/showcase.h"
#include "game/screens/startup/start_control.h"
#include "game/screens/startup/welcome_panel.h"

namespace fh {

void registerStartup(Registry& r) {
    r.add<Video>("Video");
    r.add<LogoVideo>("Videoo");
    r.add<Showcase>("UpdateScnat");
    r.add<LoadingScreen>("lodengScript");
    r.add<StartControl>("st");
    r.add<WelcomePanel>("Welcoom");
    r.add<GameServicesStarter>("PlayServres");
}

}  // namespace fh
