/*
 * Shows three objects in turn, then a pair of logos, and finally loads GaLogo. Each stage is a
 * timed sequence that starts the next one as its last act, so a stage that cannot show or hide its
 * objects ends the chain. Run through, it takes 4.45 + 5 + 5 + 5 = 19.45 s of waiting.
 */
#include "game/screens/startup/showcase.h"

#include "game/records/show_hide.h"
#include "platform/core/engine.h"

namespace fh {

namespace {
constexpr double kFirstSeconds = 4.45;
constexpr double kStepSeconds = 5;
}  // namespace

void Showcase::bind(ClassBinder<Showcase>& b) {
    b.field("King", &Showcase::first);
    b.field("Nija", &Showcase::second);
    b.field("NijaPlse", &Showcase::third);
    b.field("True", &Showcase::unused_, Access::Private);
    b.field("logo", &Showcase::logo);
    b.field("logo1", &Showcase::secondLogo);
    b.field("anim", &Showcase::animation_, Access::Private);
    b.op("UpdateSnat", &Showcase::showSecond, Access::Private);
    b.op("UpdateScnt1", &Showcase::showThird, Access::Private);
    b.op("ReterntSense", &Showcase::showLogos, Access::Private);
    b.op("RetrntSe", &Showcase::moveOn, Access::Private);
}

void Showcase::start() {
    showSecond();
    // Fetching this after showSecond is early enough: showLogos first reads it several waits
    // later.
    animation_ = sibling<Animator>();
}

void Showcase::showSecond() {
    run(Sequence().wait(kFirstSeconds).then([this] {
        if (!showObjects(second) || !hideObjects(first)) return;
        showThird();
    }));
}

void Showcase::showThird() {
    run(Sequence().wait(kStepSeconds).then([this] {
        // Hides first again although showSecond did, because this stage is also bound as an entry
        // of its own.
        if (!showObjects(third) || !hideObjects(first, second)) return;
        showLogos();
    }));
}

void Showcase::showLogos() {
    run(Sequence().wait(kStepSeconds).then([this] {
        if (!showObjects(logo, secondLogo) || !hideObjects(first, second, third)) return;
        // Without an Animator on this object the chain stops here, with the logos left on screen.
        if (!animation_) return;
        animation_->setEnabled(false);
        moveOn();
    }));
}

void Showcase::moveOn() {
    run(Sequence().wait(kStepSeconds).then([this] { engine().loadScene("GaLogo"); }));
}

}  // namespace fh
