/*
 * Derives the frame to show from elapsed time: play() rewinds and starts the clock, and tick()
 * advances it and picks the frame.
 */
#include "platform/video/video_player.h"

#include <cmath>

#include "platform/core/engine.h"

namespace fh {

void VideoPlayer::bind(ClassBinder<VideoPlayer>& b) {
    b.field("clip", &VideoPlayer::clip);
    b.field("fps", &VideoPlayer::fps);
    b.field("loop", &VideoPlayer::loop);
    b.field("playOnStart", &VideoPlayer::playOnStart);
    b.op("play", &VideoPlayer::play);
}

void VideoPlayer::start() {
    if (playOnStart) play();
}

void VideoPlayer::play() {
    playing_ = true;
    time_ = 0;
    frame_ = 0;
}

void VideoPlayer::tick() {
    if (!playing_) return;
    time_ += engine().unscaledDeltaTime();
    int32_t f = static_cast<int32_t>(std::floor(time_ * fps));
    // With 10 frames, index 25 wraps to 5 when looping; otherwise it is held at 9 and playback
    // ends. While frameCount is 0 there is no end to test against, so the index keeps growing.
    if (frameCount > 0 && f >= frameCount) {
        if (loop) {
            f %= frameCount;
        } else {
            f = frameCount - 1;
            playing_ = false;
        }
    }
    frame_ = f;
}

void registerVideo(Registry& r) {
    r.add<VideoPlayer>("VideoPlayer");
}

}  // namespace fh
