#pragma once
// The showcase: three hero figures one after another, then the two logos,
// and on to "GaLogo" 19.45 s after its start (4.45 + 5 + 5 + 5), each step
// a timed sequence on scaled time that starts the next.
#include "platform/animation/animator.h"
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace fh {

class Showcase : public Component {
public:
    static void bind(ClassBinder<Showcase>& b);

    ObjRef first, second, third;  // "King", "Nija", "NijaPlse": the figures in turn
    ObjRef logo, secondLogo;      // "logo", "logo1": shown after the figures

    void start() override;

private:
    // "UpdateSnat", "UpdateScnt1", "ReterntSense", "RetrntSe".
    void showSecond();
    void showThird();
    void showLogos();
    void moveOn();

    bool unused_ = false;      // "True": kept for the scenes, read by nothing
    Ref<Animator> animation_;  // "anim": this object's state machine, off with the logos
};

}  // namespace fh
