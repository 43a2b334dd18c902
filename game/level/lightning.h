#pragma once
// Lightning that strikes a marked spot in a beat: for `warn` seconds before
// each strike the mark on the floor glows (`mark` shown), then the bolt
// (`bolt`, with its trap trigger) is there for the `strike` seconds that
// open each cycle, and gone again until the next. Spots along a rampart take
// phases in turn, so the strikes walk along it.
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace fh {

class Lightning : public Component {
public:
    static void bind(ClassBinder<Lightning>& b);
    void start() override;
    void tick() override;

    float period = 3;     // seconds of one cycle
    float phase = 0;      // seconds of the cycle gone at the start
    float strike = 0.4f;  // seconds the bolt is there at the start of each cycle
    float warn = 0.9f;    // seconds before a strike in which the mark glows
    ObjRef mark;          // shown while it warns ("./Mark")
    ObjRef bolt;          // shown while it strikes, its trigger with it ("./Bolt")

private:
    float elapsed_ = 0;
};

}  // namespace fh
