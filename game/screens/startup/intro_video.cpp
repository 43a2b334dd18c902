/*
 * Counts starts, hides its own object when the stored flag asks for it, and schedules the removal
 * of another object. start must load both values before tick begins writing them back.
 */
#include "game/screens/startup/intro_video.h"

#include "game/records/hero_kind.h"
#include "platform/core/engine.h"

namespace fh {

namespace {
constexpr float kRemoveAfterSeconds = 23.2f;
// The first start counts 1, so the skip works from the third start on.
constexpr float kSkipAfterStarts = 2;
}  // namespace

void Video::bind(ClassBinder<Video>& b) {
    b.field("vedo", &Video::player_, Access::Private);
    b.field("vedoe", &Video::removedLater);
    b.field("Mn", &Video::starts);
    b.field("Sens", &Video::hideNextStart);
    b.op("tkte", &Video::skip);
}

void Video::start() {
    player_ = sibling<VideoPlayer>();
    Store& s = store();
    starts = s.getFloat(startsKey_);
    hideNextStart = s.getFloat(hideKey_);
    starts += 1;
    if (isMarked(hideNextStart)) {
        object().hide();
        // Field and store are both cleared: tick copies the field to the store, so a leftover 2
        // would hide the video again next time.
        hideNextStart = 0;
        s.setFloat(hideKey_, 0);
        log("false Vedio");
    } else {
        log("true Vedio");
    }
    s.setFloat(startsKey_, starts);
    if (!removedLater) return;
    destroyObject(*removedLater.get(), kRemoveAfterSeconds);
}

void Video::tick() {
    store().setFloat(hideKey_, hideNextStart);
    store().setFloat(startsKey_, starts);
}

void Video::skip() {
    // With 2 stored, start makes it 3 and the skip works; a count of exactly 2 does not pass.
    if (starts > kSkipAfterStarts) engine().loadScene("GaLogo");
}

}  // namespace fh
