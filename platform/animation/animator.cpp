#include "platform/animation/animator.h"

#include "platform/animation/event_relay.h"
#include "platform/core/engine.h"

namespace fh {

void Animator::bind(ClassBinder<Animator>& b) {
    b.field("controller", &Animator::controller);
}

Animator::Param& Animator::param(std::string_view name) {
    auto it = params_.find(name);
    if (it == params_.end()) it = params_.emplace(std::string(name), Param{}).first;
    return it->second;
}

const std::string& Animator::triggerName(std::string_view name) {
    auto it = triggerNames_.find(name);
    if (it == triggerNames_.end()) {
        it = triggerNames_.emplace(name).first;
        history_.reserve(triggerNames_.size());
    }
    return *it;
}

void Animator::setTrigger(std::string_view name) {
    checkDeclared(name);
    Param& p = param(name);
    p.isTrigger = true;
    p.value = 1;
    const std::string* named = &triggerName(name);
    for (TriggerSeen& seen : history_)
        if (seen.name == named) {
            ++seen.count;
            return;
        }
    history_.push_back({named, 1});
}

int Animator::triggerCount(std::string_view name) const {
    for (const TriggerSeen& seen : history_)
        if (*seen.name == name) return seen.count;
    return 0;
}

std::vector<std::string> Animator::triggerHistory() const {
    std::vector<std::string> names;
    for (const TriggerSeen& seen : history_) names.push_back(*seen.name);
    return names;
}

void Animator::resetTrigger(std::string_view name) {
    auto it = params_.find(name);
    if (it != params_.end()) it->second.value = 0;
}

bool Animator::triggerPending(std::string_view name) const {
    auto it = params_.find(name);
    return it != params_.end() && it->second.isTrigger && it->second.value != 0;
}

bool Animator::consumeTrigger(std::string_view name) {
    auto it = params_.find(name);
    if (it == params_.end() || !it->second.isTrigger || it->second.value == 0) return false;
    it->second.value = 0;
    return true;
}

void Animator::setBool(std::string_view name, bool v) {
    checkDeclared(name);
    param(name).value = v ? 1 : 0;
}
void Animator::setInt(std::string_view name, int v) {
    checkDeclared(name);
    param(name).value = v;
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

void Animator::restart() {
    params_.clear();
    bound_.reset();
    boundName_.clear();
    state_ = -1;
}

void Animator::declare(std::string_view name, bool isTrigger, int defaultValue) {
    auto [it, added] = params_.try_emplace(std::string(name));
    if (isTrigger) triggerName(name);
    it->second.isTrigger = isTrigger;
    it->second.declared = true;
    if (added) it->second.value = defaultValue;
}

void Animator::checkDeclared(std::string_view name) {
    if (!bound_) return;
    for (const AnimParam& p : bound_->params)
        if (p.name == name) return;
    reportUndeclared(name);
}

void Animator::checkSetBeforeBind() {
    for (const auto& [name, p] : params_)
        if (!p.declared) reportUndeclared(name);
}

void Animator::reportUndeclared(std::string_view name) {
    if (!reported_.emplace(name).second) return;
    engine().reportError("the Animator of \"" + object().name() + "\" sets the parameter \"" +
                         std::string(name) + "\", which its controller \"" + controller +
                         "\" does not declare");
}

std::string_view Animator::currentState() const {
    if (!bound_ || state_ < 0) return {};
    return bound_->states[state_].name;
}

int Animator::currentFrame() const {
    if (!bound_ || state_ < 0 || frameAbs_ < 0) return 0;
    const AnimClip& clip = bound_->clips[bound_->states[state_].clip];
    return static_cast<int>(frameAbs_ % static_cast<long long>(clip.frames.size()));
}

void registerAnimation(Registry& r) {
    r.add<Animator>("Animator");
    r.add<EventRelay>("EventRelay");
}

}  // namespace fh
