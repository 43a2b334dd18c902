/*
 * Keeps an Animator's parameters as integers in one map and reports the playing position that
 * AnimationSystem writes. Callers set parameters by name; the system's transitions read them and
 * consume the triggers of the transition they take.
 */
#include "platform/animation/animator.h"

#include "platform/animation/event_relay.h"

namespace fh {

void Animator::bind(ClassBinder<Animator>& b) {
    b.field("controller", &Animator::controller);
}

void Animator::setTrigger(std::string_view name) {
    // Creates the parameter if it is not there yet, so a trigger can be set before the controller
    // is bound.
    auto& p = params_[std::string(name)];
    p.isTrigger = true;
    p.value = 1;
    history_.emplace_back(name);
}

void Animator::resetTrigger(std::string_view name) {
    auto it = params_.find(name);
    if (it != params_.end()) it->second.value = 0;
}

bool Animator::triggerPending(std::string_view name) const {
    auto it = params_.find(name);
    // The kind counts too: a nonzero value set through setBool on a non-trigger is not pending.
    return it != params_.end() && it->second.isTrigger && it->second.value != 0;
}

bool Animator::consumeTrigger(std::string_view name) {
    auto it = params_.find(name);
    if (it == params_.end() || !it->second.isTrigger || it->second.value == 0) return false;
    it->second.value = 0;
    return true;
}

void Animator::setBool(std::string_view name, bool v) {
    params_[std::string(name)].value = v ? 1 : 0;
}
void Animator::setInt(std::string_view name, int v) {
    params_[std::string(name)].value = v;
}

bool Animator::getBool(std::string_view name) const {
    return getInt(name) != 0;
}

int Animator::getInt(std::string_view name) const {
    auto it = params_.find(name);
    return it == params_.end() ? 0 : it->second.value;
}

bool Animator::hasParam(std::string_view name) const {
    return params_.find(name) != params_.end();
}

void Animator::declare(std::string_view name, bool isTrigger, int defaultValue) {
    // An existing entry keeps its value: an int set to 3 before binding stays 3 with a default of
    // 0. Only its kind is overwritten.
    auto [it, added] = params_.try_emplace(std::string(name));
    it->second.isTrigger = isTrigger;
    if (added) it->second.value = defaultValue;
}

std::string_view Animator::currentState() const {
    if (!bound_ || state_ < 0) return {};
    return bound_->states[state_].name;
}

int Animator::currentFrame() const {
    // frameAbs_ is -1 from entering a state until its first update; frame 0 stands in for it.
    if (!bound_ || state_ < 0 || frameAbs_ < 0) return 0;
    const AnimClip& clip = bound_->clips[bound_->states[state_].clip];
    // Wraps the loop count away: 10 frames played of a 4-frame clip give index 2.
    return static_cast<int>(frameAbs_ % static_cast<long long>(clip.frames.size()));
}

void registerAnimation(Registry& r) {
    r.add<Animator>("Animator");
    r.add<EventRelay>("EventRelay");
}

}  // namespace fh
