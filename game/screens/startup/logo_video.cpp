/*
 * Chooses between two kinds of visit by a stored flag. start reads it and either runs playVisit,
 * which sets it to 2 and later changes scene, or shows the stay objects and resets it to 0. tick
 * keeps the store equal to the field.
 */
#include "game/screens/startup/logo_video.h"

#include "game/records/hero_kind.h"
#include "platform/core/engine.h"

namespace fh {

namespace {
constexpr double kPlaySeconds = 6;
}  // namespace

void LogoVideo::bind(ClassBinder<LogoVideo>& b) {
    b.field("False", &LogoVideo::stayObject);
    b.field("Vedio", &LogoVideo::video);
    b.field("Audio", &LogoVideo::soundHolder);
    b.field("AudioS", &LogoVideo::sound);
    b.field("pepe", &LogoVideo::stayNext);
    b.op("Veido", &LogoVideo::playVisit, Access::Private);
}

void LogoVideo::start() {
    stayNext = store().getFloat(stayKey_);
    if (!stayObject) return;
    stayObject->hide();
    if (!isMarked(stayNext)) {
        playVisit();
    } else {
        // The sound set in the scene: `sound` is only taken from
        // `soundHolder` below, for the visits after this one.
        if (!sound) return;
        sound->play();
        // Reset before the video is dealt with, so an unset video reference still lets the next
        // visit play.
        stayNext = 0;
        stayObject->show();
        store().setFloat(stayKey_, 0);
        log("pgf");
        if (!video) return;
        video->hide();
    }
    if (!soundHolder) return;
    sound = soundHolder->get<SoundSource>();
}

void LogoVideo::tick() {
    store().setFloat(stayKey_, stayNext);
}

void LogoVideo::playVisit() {
    run(Sequence()
            .then([this] {
                // Set ahead of the wait, so a play visit cut short within the 6 s still makes the
                // next one a stay visit.
                stayNext = 2;
                store().setFloat(stayKey_, 2);
            })
            .wait(kPlaySeconds)
            .then([this] { engine().loadScene("GaaStart"); }));
}

}  // namespace fh
