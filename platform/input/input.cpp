#include "platform/input/input.h"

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
    if (down && !held_[idx(k)]) ++pendingPress_[idx(k)];
    held_[idx(k)] = down;
    if (down) device_ = InputDevice::Keys;
}

float InputState::horizontal() const {
    int dir = 0;
    if (held(Key::Left) || held(Key::A)) dir -= 1;
    if (held(Key::Right) || held(Key::D)) dir += 1;
    bool anyKey = held(Key::Left) || held(Key::A) || held(Key::Right) || held(Key::D);
    if (!anyKey) return padAxis_;
    return static_cast<float>(dir);
}

void InputState::beginFrame() {
    for (size_t i = 0; i < N; ++i) {
        pressed_[i] = pendingPress_[i] > 0;
        pendingPress_[i] = 0;
    }
    padAttack_ = pendingPadAttack_ > 0;
    pendingPadAttack_ = 0;
}

void InputState::clear() {
    InputDevice last = device_;
    *this = InputState();
    device_ = last;
}

}  // namespace fh
