#pragma once
// Components that animation events call in tests; each call is written to
// the shared journal as "CLASS OP [ARG] OBJECT".
#include <string>

#include "platform/animation/animator.h"
#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/core/text.h"
#include "test_components.h"

namespace fh::test {

inline void note(const Component& c, const std::string& what) {
    journal().push_back(c.classInfo().name + " " + what + " " + c.object().name());
}

class Dancer : public Component {
public:
    static void bind(ClassBinder<Dancer>& b) {
        b.field("startState", &Dancer::startState);
        b.field("other", &Dancer::other);
        b.op("Step", &Dancer::step);
        b.op("SwingStart", &Dancer::swingStart);
        b.op("Hit", &Dancer::hit);
        b.op("Ouch", &Dancer::ouch);
        b.op("HideSelf", &Dancer::hideSelf);
        b.op("HideOther", &Dancer::hideOther);
    }
    int32_t startState = -1;  // set on the Animator in start, when 0 or more
    ObjRef other;

    void start() override {
        if (startState >= 0)
            if (auto* a = sibling<Animator>()) a->setInt("State", startState);
    }
    void step(float n) { note(*this, "Step " + floatText(n)); }
    void swingStart() { note(*this, "SwingStart"); }
    void hit(float n) { note(*this, "Hit " + floatText(n)); }
    void ouch() { note(*this, "Ouch"); }
    void hideSelf() {
        note(*this, "HideSelf");
        object().hide();
    }
    void hideOther() {
        note(*this, "HideOther");
        if (other) other->hide();
    }
};

// A second listener for the same event name.
class Echo : public Component {
public:
    static void bind(ClassBinder<Echo>& b) { b.op("Step", &Echo::step); }
    void step(float n) { note(*this, "Step " + floatText(n)); }
};

inline void registerAnimationTestComponents(Registry& r) {
    r.add<Dancer>("Dancer");
    r.add<Echo>("Echo");
}

}  // namespace fh::test
