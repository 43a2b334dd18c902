/*
 * Stands in for the online services with an object whose state is always Offline, so signedIn() is
 * false. The configuration changes only which lines are logged; activate() initialises on demand.
 */
#include "platform/services/game_services.h"

#include "platform/core/log.h"

namespace fh {

class GameServicesClient::Offline : public GameServices {
public:
    SignInState signInState() const override { return SignInState::Offline; }
};

GameServicesClient::GameServicesClient(DebugLog& log) : log_(log) {}
GameServicesClient::~GameServicesClient() = default;

void GameServicesClient::write(const char* line) const {
    if (debugLog_) log_.write(line);
}

void GameServicesClient::initialize(const GameServicesConfig& config) {
    initialized_ = true;
    write("GameServices: initialised (offline)");
    // Nothing to sync to or sign in with: say so rather than pretend.
    if (config.cloudSaves()) write("GameServices: cloud saves unavailable (offline)");
    if (config.signInPrompt()) write("GameServices: no sign-in (offline)");
}

GameServices& GameServicesClient::activate() {
    if (!initialized_) initialize(GameServicesConfig::Builder().build());
    // Built on the first call and reused after that. The client owns it, so the returned reference
    // must not outlive the client.
    if (!active_) active_ = std::make_unique<Offline>();
    write("GameServices: activated (offline)");
    return *active_;
}

}  // namespace fh
