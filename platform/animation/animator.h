#pragma once
// An animation state machine on an object, driven by named bool, integer
// and trigger parameters. This is the parameter side; the clip playing and
// the transitions run in the animation system.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace fh {

class Animator : public Component {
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

    // Every trigger set since the last clearTriggerHistory (scenario checks).
    const std::vector<std::string>& triggerHistory() const { return history_; }
    void clearTriggerHistory() { history_.clear(); }

private:
    struct Param {
        int value = 0;  // bools as 0/1; triggers as pending 0/1
        bool isTrigger = false;
    };
    std::map<std::string, Param, std::less<>> params_;
    std::vector<std::string> history_;
};

void registerAnimation(Registry& r);

}  // namespace fh
