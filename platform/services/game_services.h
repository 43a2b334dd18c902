#pragma once
// The platform side of the online game-services client (sign-in, cloud
// saves). The game ships local and offline: the default implementation
// never touches the network, holds no secrets, and the player is never
// asked to sign in. It only reports what it does, on the debug log, while
// its debug switch is on.
#include <memory>

namespace fh {

class DebugLog;

class GameServicesConfig {
public:
    class Builder {
    public:
        // Every option starts at its default: offline.
        Builder& cloudSaves(bool on) {
            cloudSaves_ = on;
            return *this;
        }
        Builder& signInPrompt(bool on) {
            signInPrompt_ = on;
            return *this;
        }
        GameServicesConfig build() const { return GameServicesConfig(cloudSaves_, signInPrompt_); }

    private:
        bool cloudSaves_ = false;    // saves stay in the local store only
        bool signInPrompt_ = false;  // never show a sign-in screen at start
    };

    bool cloudSaves() const { return cloudSaves_; }
    bool signInPrompt() const { return signInPrompt_; }

private:
    GameServicesConfig(bool cloudSaves, bool signInPrompt)
        : cloudSaves_(cloudSaves), signInPrompt_(signInPrompt) {}
    bool cloudSaves_;
    bool signInPrompt_;
};

enum class SignInState { Offline, SignedOut, SignedIn };

// What the game may ask of the services once they are active.
class GameServices {
public:
    virtual ~GameServices() = default;
    virtual SignInState signInState() const = 0;
    bool signedIn() const { return signInState() == SignInState::SignedIn; }
};

class GameServicesClient {
public:
    // Lines go to this log (the engine's) while the debug switch is on.
    explicit GameServicesClient(DebugLog& log);
    ~GameServicesClient();
    GameServicesClient(const GameServicesClient&) = delete;
    GameServicesClient& operator=(const GameServicesClient&) = delete;

    void initialize(const GameServicesConfig& config);
    void setDebugLogEnabled(bool on) { debugLog_ = on; }
    bool debugLogEnabled() const { return debugLog_; }
    // The active services; initialises with the defaults if not done yet.
    GameServices& activate();

private:
    class Offline;
    DebugLog& log_;
    bool debugLog_ = false;
    std::unique_ptr<Offline> active_;
    bool initialized_ = false;
    void write(const char* line) const;
};

}  // namespace fh
