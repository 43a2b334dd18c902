/*
 * Keeps an object's animation parameters in a name-sorted list, with a history of the triggers
 * set. Setters create a missing entry, while getters read a missing one as 0 or false. The
 * animation system binds a controller, calls declareBound to merge its declarations with what code
 * set earlier, then tests parameters and consumes triggers as it takes transitions.
 */
#include "platform/animation/animator.h"

#include <algorithm>

#include "platform/animation/event_relay.h"
#include "platform/core/engine.h"

namespace fh {

void Animator::bind(ClassBinder<Animator>& b) {
    b.field("controller", &Animator::controller);
}

const Animator::Param* Animator::findParam(std::string_view name) const {
    for (const NamedParam& n : params_)
        if (n.name == name) return &n.p;
    return nullptr;
}

Animator::Param& Animator::param(std::string_view name) {
    if (Param* p = findParam(name)) return *p;
    // The insertion point keeps name order. Inserting can move the other entries, so a Param
    // reference must not be held across a call that may add one.
    auto at = std::lower_bound(params_.begin(), params_.end(), name,
                               [](const NamedParam& n, std::string_view k) { return n.name < k; });
    return params_.insert(at, {std::string(name), Param{}})->p;
}

const std::string& Animator::triggerName(std::string_view name) {
    auto it = triggerNames_.find(name);
    if (it == triggerNames_.end()) {
        it = triggerNames_.emplace(name).first;
        // Set nodes keep their addresses, so the history can point at these names and compare by
        // address. One slot per name means the push_back in setTrigger never has to grow the list.
        history_.reserve(triggerNames_.size());
    }
    return *it;
}

void Animator::setTrigger(std::string_view name) {
    Param& p = param(name);
    checkDeclared(name, p);
    p.isTrigger = true;
    p.value = 1;
    const std::string* named = &triggerName(name);
    for (TriggerSeen& seen : history_)
        if (seen.name == named) {
            // Counts sets, not transitions: two sets before one consumption count 2 but leave a
            // single pending trigger.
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
    if (Param* p = findParam(name)) p->value = 0;
}

bool Animator::triggerPending(std::string_view name) const {
    const Param* p = findParam(name);
    return p && p->isTrigger && p->value != 0;
}

bool Animator::consumeTrigger(std::string_view name) {
    Param* p = findParam(name);
    if (!p || !p->isTrigger || p->value == 0) return false;
    p->value = 0;
    return true;
}

void Animator::setBool(std::string_view name, bool v) {
    Param& p = param(name);
    checkDeclared(name, p);
    p.value = v ? 1 : 0;
}
void Animator::setInt(std::string_view name, int v) {
    Param& p = param(name);
    checkDeclared(name, p);
    p.value = v;
}

bool Animator::getBool(std::string_view name) const {
    return getInt(name) != 0;
}

int Animator::getInt(std::string_view name) const {
    const Param* p = findParam(name);
    return p ? p->value : 0;
}

bool Animator::hasParam(std::string_view name) const {
    return findParam(name) != nullptr;
}

void Animator::restart() {
    // With bound_ empty, the next animation update binds again and refills the defaults. The
    // trigger history is kept.
    params_.clear();
    bound_.reset();
    boundName_.clear();
    state_ = -1;
}

void Animator::declare(std::string_view name, bool isTrigger, int defaultValue) {
    // Looked up before param() creates the entry: a value of 3 set before binding stays 3 against
    // a default of 1.
    bool added = !findParam(name);
    Param& p = param(name);
    if (isTrigger) triggerName(name);
    p.isTrigger = isTrigger;
    p.declared = true;
    p.inBound = true;
    if (added) p.value = defaultValue;
}

void Animator::declareBound() {
    // Cleared first, so after a change of controller only the new one's names count as bound. The
    // declared flag stays, so the last loop skips names an earlier controller declared.
    for (NamedParam& n : params_) n.p.inBound = false;
    for (const AnimParam& p : bound_->params)
        declare(p.name, p.type == AnimParamType::Trigger, p.defaultValue);
    for (const NamedParam& n : params_)
        if (!n.p.declared) reportUndeclared(n.name);
}

void Animator::checkDeclared(std::string_view name, const Param& p) {
    if (bound_ && !p.inBound) reportUndeclared(name);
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
    // Loops are counted in frameAbs_: in a 4-frame clip, 9 gives index 1.
    return static_cast<int>(frameAbs_ % static_cast<long long>(clip.frames.size()));
}

void registerAnimation(Registry& r) {
    r.add<Animator>("Animator");
    r.add<EventRelay>("EventRelay");
}

}  // namespace fh
