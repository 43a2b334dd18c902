#pragma once
// A video player on an object: plays a clip (a sequence of frames made by
// the project) from its start, by itself, without the game driving it.
#include <string>

#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace fh {

class VideoPlayer : public Component {
public:
    static void bind(ClassBinder<VideoPlayer>& b);
    std::string clip;  // frame set name, e.g. "intro"
    float fps = 12;
    bool loop = false;
    bool playOnStart = true;
    int32_t frameCount = 0;  // frames in the clip; filled by the renderer when it loads the clip

    void start() override;
    void tick() override;  // advances on unscaled time
    void play();
    int32_t frame() const { return frame_; }
    bool playing() const { return playing_; }

private:
    double time_ = 0;
    int32_t frame_ = 0;
    bool playing_ = false;
};

void registerVideo(Registry& r);

}  // namespace fh
