#pragma once
// An animation state machine on an object, driven by named bool, integer
// and trigger parameters. This is the parameter side; the clip playing and
// the transitions run in the animation system (animation_system.h), which
// also keeps the playing position here.
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/animation/controller.h"
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace fh {

class SpriteRenderer;

class Animator final : public Component {
public:
    static void bind(ClassBinder<Animator>& b);
    std::string controller;  // state machine file under content/animations

    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    bool triggerPending(std::string_view name) const;
    // Takes a pending trigger: true if it was set (transitions consume them).
    bool consumeTrigger(std::string_view name);
    void setBool(std::string_view name, bool v);
    void setInt(std::string_view name, int v);
    bool getBool(std::string_view name) const;
    int getInt(std::string_view name) const;
    bool hasParam(std::string_view name) const;
    // From the beginning: the parameters at their defaults and the start
    // state entered again at the next animation update (an object reused
    // after it has played to an end, such as a guard back from its death).
    void restart();

    // The triggers set since the last clearTriggerHistory (scenario checks):
    // how often one was set, and each name once, in the order first set.
    int triggerCount(std::string_view name) const;
    std::vector<std::string> triggerHistory() const;
    void clearTriggerHistory() { history_.clear(); }

    // Where the state machine is: empty before the animation system has
    // started it (or without a controller).
    std::string_view currentState() const;
    int currentFrame() const;                   // index into the current state's clip
    double stateTime() const { return time_; }  // clip seconds played in the state

private:
    friend class AnimationSystem;
    // The controller's declaration: sets the kind, and the default unless
    // code has already set a value.
    void declare(std::string_view name, bool isTrigger, int defaultValue);
    // Declares the bound controller's parameters and reports those set
    // before it was bound that no controller declares.
    void declareBound();

    struct Param {
        int value = 0;  // bools as 0/1; triggers as pending 0/1
        bool isTrigger = false;
        bool declared = false;  // by a controller; otherwise only code has set it
        bool inBound = false;   // by the controller bound now
    };
    // A set of a name the controller does not declare changes nothing the
    // player sees, so a misspelt or renamed parameter would go unnoticed:
    // it is reported (once per name) instead. Before the controller is
    // bound, what was set is checked when it is (declareBound).
    void checkDeclared(std::string_view name, const Param& p);
    void reportUndeclared(std::string_view name);
    std::set<std::string, std::less<>> reported_;
    // In name order. A handful, read and set in every frame: a flat list
    // keeps them in one or two cache lines where a tree scatters its nodes.
    struct NamedParam {
        std::string name;
        Param p;
    };
    std::vector<NamedParam> params_;
    const Param* findParam(std::string_view name) const;
    Param* findParam(std::string_view name) {
        return const_cast<Param*>(std::as_const(*this).findParam(name));
    }
    // Found, or made the first time a name is set.
    Param& param(std::string_view name);
    // The history names the triggers in triggerNames_, every name ever set
    // or declared as a trigger, and has room for each: a trigger set again
    // in play (a hurt, a bounce) allocates nothing.
    struct TriggerSeen {
        const std::string* name = nullptr;
        int count = 0;
    };
    const std::string& triggerName(std::string_view name);
    std::set<std::string, std::less<>> triggerNames_;
    std::vector<TriggerSeen> history_;

    // Playing position, written by the animation system.
    std::shared_ptr<const AnimationController> bound_;
    std::string boundName_;   // the controller name bound_ was loaded for
    std::string failedName_;  // a name that failed to load, reported once
    int state_ = -1;
    double time_ = 0;
    long long frameAbs_ = -1;  // frames played in the state, loops counted
    bool entering_ = false;    // frame 0 and its events are still due
    // The object's sprite, as found when it had spriteSeenWith_ components.
    SpriteRenderer* sprite_ = nullptr;
    size_t spriteSeenWith_ = 0;
};

void registerAnimation(Registry& r);

}  // namespace fh
