#pragma once
// Game controllers: opened when plugged in, closed when pulled out. The
// left stick and the d-pad move, the south button (A) jumps, the west
// button (X) attacks, Start is the back key. Several pads act as one.
#include <SDL.h>

#include <vector>

#include "platform/input/input.h"

namespace fh {

class GamePads {
public:
    GamePads() = default;
    ~GamePads();
    GamePads(const GamePads&) = delete;
    GamePads& operator=(const GamePads&) = delete;

    // Takes controller events into the input state. True when Start went
    // down: the caller clicks the back control.
    bool handle(const SDL_Event& e, InputState& input);
    size_t count() const { return pads_.size(); }

    // A stick reading to -1..1: zero inside the dead zone, then rising
    // from zero so small tilts walk slowly instead of jumping to a quarter.
    static constexpr float kDeadZone = 0.25f;
    static float stickAxis(Sint16 raw);

private:
    struct Pad {
        SDL_GameController* controller;
        SDL_JoystickID id;
        float stick = 0;
        bool left = false, right = false, south = false;
    };
    std::vector<Pad> pads_;
    Pad* pad(SDL_JoystickID id);
    void apply(InputState& input) const;
};

}  // namespace fh
