/*
 * Keeps the last known state of each open controller and merges them into one axis and one jump
 * flag. handle() finds the pad by its instance id, updates its stick or button, and calls apply(),
 * which works the merged values out afresh from all pads. Attack is not stored: it goes straight
 * to the input state as a press.
 */
#include "platform/sdl/input_pad.h"

#include <algorithm>
#include <cmath>

namespace fh {

GamePads::~GamePads() {
    for (auto& p : pads_) SDL_GameControllerClose(p.controller);
}

float GamePads::stickAxis(Sint16 raw) {
    // Raw values run from -32768 to 32767, so the lowest one falls just below -1 and needs the
    // clamp.
    float x = std::clamp(raw / 32767.0f, -1.0f, 1.0f);
    float a = std::fabs(x);
    if (a < kDeadZone) return 0;
    // With the dead zone at 0.25, a tilt of 0.25 gives 0, 0.625 gives 0.5 and 1 gives 1; copysign
    // puts the direction back.
    return std::copysign((a - kDeadZone) / (1 - kDeadZone), x);
}

GamePads::Pad* GamePads::pad(SDL_JoystickID id) {
    for (auto& p : pads_)
        if (p.id == id) return &p;
    return nullptr;
}

void GamePads::apply(InputState& input) const {
    // The d-pad wins over the stick; between sticks the one pushed further.
    bool left = false, right = false, south = false;
    float stick = 0;
    for (auto& p : pads_) {
        left |= p.left;
        right |= p.right;
        south |= p.south;
        if (std::fabs(p.stick) > std::fabs(stick)) stick = p.stick;
    }
    // Left and right held together, even on different pads, give 1 - 1 = 0 and still shut out the
    // sticks.
    float axis = left || right ? static_cast<float>(right) - static_cast<float>(left) : stick;
    input.setPadAxis(axis);
    input.setPadJump(south);
}

bool GamePads::handle(const SDL_Event& e, InputState& input) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            // `which` is a device index here; SDL also announces pads present at start.
            SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which);
            if (!c) return false;
            SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
            if (pad(id))
                SDL_GameControllerClose(c);  // already open: drop the extra reference
            else
                pads_.push_back({c, id});
            return false;
        }
        case SDL_CONTROLLERDEVICEREMOVED:
            // Here `which` is the instance id, as stored in the Pad, not a device index.
            if (Pad* p = pad(e.cdevice.which)) {
                SDL_GameControllerClose(p->controller);
                // Erasing shifts the elements, so the controller is closed through p first and p
                // is not used afterwards.
                std::erase_if(pads_, [&](const Pad& q) { return q.id == e.cdevice.which; });
                apply(input);  // a pulled pad must not leave the hero running
            }
            return false;
        case SDL_CONTROLLERAXISMOTION:
            if (Pad* p = pad(e.caxis.which); p && e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
                p->stick = stickAxis(e.caxis.value);
                apply(input);
            }
            return false;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            Pad* p = pad(e.cbutton.which);
            if (!p) return false;
            bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            switch (e.cbutton.button) {
                case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
                    p->left = down;
                    break;
                case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
                    p->right = down;
                    break;
                case SDL_CONTROLLER_BUTTON_A:
                    p->south = down;
                    break;
                case SDL_CONTROLLER_BUTTON_X:
                    if (down) input.pressPadAttack();
                    break;
                case SDL_CONTROLLER_BUTTON_START:
                    // True on the press only, so letting go of Start does not click back a second
                    // time.
                    return down;
                default:
                    break;
            }
            apply(input);
            return false;
        }
        default:
            return false;
    }
}

}  // namespace fh
