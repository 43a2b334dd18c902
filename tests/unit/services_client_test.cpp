// The offline game-services client: quiet unless asked, never signed in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/services/game_services.h"

namespace fh {
namespace {

// Checks that the game-services client stays offline whatever it is asked for, and that it writes
// log lines only while its debug switch is on. Each test makes a Logged first and gives its log to
// a client, so the log outlives the client, then compares the collected lines in order. The usual
// path is to build a config, initialize with it and activate.
struct Logged {
    DebugLog log;
    std::vector<std::string> lines;
    // The sink holds this, so a Logged must stay where it was made; a copy's log would go on
    // filling the first one's lines.
    Logged() {
        log.addSink([this](std::string_view l) { lines.emplace_back(l); });
    }
};

TEST(GameServicesClient, DefaultsAreOffline) {
    GameServicesConfig config = GameServicesConfig::Builder().build();
    EXPECT_FALSE(config.cloudSaves());
    EXPECT_FALSE(config.signInPrompt());
    Logged l;
    GameServicesClient client(l.log);
    client.initialize(config);
    GameServices& services = client.activate();
    EXPECT_EQ(services.signInState(), SignInState::Offline);
    EXPECT_FALSE(services.signedIn());
}

TEST(GameServicesClient, LogsOnlyWhileItsDebugSwitchIsOn) {
    Logged l;
    GameServicesClient client(l.log);
    EXPECT_FALSE(client.debugLogEnabled());
    client.initialize(GameServicesConfig::Builder().build());
    client.activate();
    EXPECT_TRUE(l.lines.empty());

    // Lines skipped while the switch was off are not kept for later: the list holds just the two
    // calls below.
    client.setDebugLogEnabled(true);
    client.initialize(GameServicesConfig::Builder().build());
    client.activate();
    std::vector<std::string> want = {"GameServices: initialised (offline)",
                                     "GameServices: activated (offline)"};
    EXPECT_EQ(l.lines, want);

    l.lines.clear();
    client.setDebugLogEnabled(false);
    client.activate();
    EXPECT_TRUE(l.lines.empty());
}

TEST(GameServicesClient, ActivatingFirstInitialisesWithDefaults) {
    Logged l;
    GameServicesClient client(l.log);
    client.setDebugLogEnabled(true);
    // With no initialize before it, activate does that step itself, and its line comes first.
    EXPECT_EQ(client.activate().signInState(), SignInState::Offline);
    std::vector<std::string> want = {"GameServices: initialised (offline)",
                                     "GameServices: activated (offline)"};
    EXPECT_EQ(l.lines, want);
}

TEST(GameServicesClient, OnlineOptionsAreReportedAsUnavailable) {
    Logged l;
    GameServicesClient client(l.log);
    client.setDebugLogEnabled(true);
    // Asking for online features is no error. Each one adds a line after the initialised line, and
    // the state stays Offline.
    client.initialize(GameServicesConfig::Builder().cloudSaves(true).signInPrompt(true).build());
    std::vector<std::string> want = {"GameServices: initialised (offline)",
                                     "GameServices: cloud saves unavailable (offline)",
                                     "GameServices: no sign-in (offline)"};
    EXPECT_EQ(l.lines, want);
    EXPECT_EQ(client.activate().signInState(), SignInState::Offline);
}

}  // namespace
}  // namespace fh
