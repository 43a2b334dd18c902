#pragma once
// The player's input as the game reads it: the raw horizontal axis, the held
// jump button and the attack key's press edge. Filled from events (keyboard,
// controller) by the platform, or from a scenario script; never polled from
// the OS, so pushed and scripted input behave like real input.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace fh {

// Back is the phone's back key; it and Escape are the back key (back_key.h).
enum class Key : uint8_t { Left, Right, A, D, Up, W, Space, E, Escape, Back, Count };

inline bool isBackKey(Key k) {
    return k == Key::Escape || k == Key::Back;
}

// The keys that advance an open dialogue (back_key.h).
inline bool isAdvanceKey(Key k) {
    return k == Key::E || k == Key::Space;
}

std::optional<Key> keyFromName(std::string_view name);

// What the player used last: the touch buttons hide while keys or a
// controller are in use and come back at the first touch.
enum class InputDevice : uint8_t { Touch, Keys, Pad };

class InputState {
public:
    void setKey(Key k, bool down);
    bool held(Key k) const { return held_[idx(k)]; }
    // True in the one frame after the key went down (an edge, not a level).
    bool pressedThisFrame(Key k) const { return pressed_[idx(k)]; }
    // A key whose press a control took (a dialogue's advance) until it goes
    // up: the game does not see it, and its repeats are no new presses.
    void setTaken(Key k, bool taken) { taken_[idx(k)] = taken; }
    bool taken(Key k) const { return taken_[idx(k)]; }

    // Controller: stick x already past its dead zone, and the buttons.
    void setPadAxis(float x);
    void setPadJump(bool down);
    void pressPadAttack() {
        ++pendingPadAttack_;
        device_ = InputDevice::Pad;
    }
    float padAxis() const { return padAxis_; }
    bool padJump() const { return padJump_; }
    int pendingPadAttacks() const { return pendingPadAttack_; }
    // A finger (or the mouse) went down on the screen.
    void noteTouch() { device_ = InputDevice::Touch; }
    InputDevice lastDevice() const { return device_; }

    // "Horizontal": Left/A -1, Right/D +1, both or neither 0; a controller
    // stick or d-pad counts when no key gives a direction. A key or a pad
    // push that went down and up again between two frames counts as held in
    // the frame after, or a quick tap would never move the hero.
    float horizontal() const;
    // "Jump": Space, Up or W held, or the controller's south button; a tap
    // between two frames counts as held in the frame after, as for running.
    bool jumpHeld() const {
        for (Key k : {Key::Space, Key::Up, Key::W})
            if (heldOrTapped(k)) return true;
        return padJump_ || padJumpTapped_;
    }
    // Key E (or the controller's west button) went down this frame.
    bool attackPressed() const { return pressedThisFrame(Key::E) || padAttack_; }

    // Called by the engine at the start of every frame.
    void beginFrame();
    // Lets go of everything held (the last device is kept).
    void clear();

private:
    static size_t idx(Key k) { return static_cast<size_t>(k); }
    bool heldOrTapped(Key k) const { return held(k) || pressedThisFrame(k); }
    static constexpr size_t N = static_cast<size_t>(Key::Count);
    std::array<bool, N> held_{};
    std::array<bool, N> pressed_{};
    std::array<uint8_t, N> pendingPress_{};
    std::array<bool, N> taken_{};
    float padAxis_ = 0;
    float pendingPadAxis_ = 0;  // the furthest push begun at rest since the last frame
    float padAxisTapped_ = 0;   // that push, for the one frame after, if it ended
    bool padJump_ = false;
    bool pendingPadJump_ = false;  // the south button went down since the last frame
    bool padJumpTapped_ = false;
    int pendingPadAttack_ = 0;
    bool padAttack_ = false;
    InputDevice device_ = InputDevice::Touch;
};

}  // namespace fh
