/*
 * Collects key and controller events between frames and turns them into presses and taps that last
 * one frame. The setters change the held state at once and note new presses in pending fields;
 * beginFrame moves those into the fields the game reads and empties them.
 */
#include "platform/input/input.h"

#include <cmath>

namespace fh {

std::optional<Key> keyFromName(std::string_view name) {
    static constexpr std::pair<std::string_view, Key> names[] = {
        {"Left", Key::Left},     {"Right", Key::Right}, {"A", Key::A},         {"D", Key::D},
        {"Up", Key::Up},         {"W", Key::W},         {"Space", Key::Space}, {"E", Key::E},
        {"Escape", Key::Escape}, {"Back", Key::Back},
    };
    for (auto& [n, k] : names)
        if (n == name) return k;
    return std::nullopt;
}

void InputState::setKey(Key k, bool down) {
    // Repeated down events for a held key are no new press.
    if (down && !held_[idx(k)]) ++pendingPress_[idx(k)];
    held_[idx(k)] = down;
    if (down) device_ = InputDevice::Keys;
}

void InputState::setPadAxis(float x) {
    // A push that began at rest since the last frame: its furthest reach.
    bool fromRest = padAxis_ == 0 || pendingPadAxis_ != 0;
    padAxis_ = x;
    if (x == 0) return;
    device_ = InputDevice::Pad;
    if (fromRest && std::fabs(x) > std::fabs(pendingPadAxis_)) pendingPadAxis_ = x;
}

void InputState::setPadJump(bool down) {
    if (down && !padJump_) pendingPadJump_ = true;
    padJump_ = down;
    if (down) device_ = InputDevice::Pad;
}

float InputState::horizontal() const {
    bool left = heldOrTapped(Key::Left) || heldOrTapped(Key::A);
    bool right = heldOrTapped(Key::Right) || heldOrTapped(Key::D);
    // Opposite keys give 1 - 1 = 0, and the stick is still ignored then.
    if (left || right) return static_cast<float>(right) - static_cast<float>(left);
    return padAxis_ != 0 ? padAxis_ : padAxisTapped_;
}

void InputState::beginFrame() {
    for (size_t i = 0; i < N; ++i) {
        pressed_[i] = pendingPress_[i] > 0;
        pendingPress_[i] = 0;
    }
    padAttack_ = pendingPadAttack_ > 0;
    pendingPadAttack_ = 0;
    padJumpTapped_ = pendingPadJump_;
    pendingPadJump_ = false;
    // A push that began and ended since the last frame; a stick let go
    // after frames of running ends there.
    padAxisTapped_ = padAxis_ == 0 ? pendingPadAxis_ : 0;
    pendingPadAxis_ = 0;
}

void InputState::clear() {
    InputDevice last = device_;
    *this = InputState();
    device_ = last;
}

}  // namespace fh
