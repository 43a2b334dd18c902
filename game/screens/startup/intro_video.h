#pragma once
// The start-up video: counts the app's starts in the stored "Mn" and offers
// a skip control that works from the third start on. A stored "Sens" of 2
// hides the video at the next start, once.
#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/store/store.h"
#include "platform/video/video_player.h"

namespace fh {

class Video : public Component {
public:
    static void bind(ClassBinder<Video>& b);

    ObjRef removedLater;      // "vedoe": removed from the scene 23.2 s after the start call
    float starts = 0;         // "Mn": starts on this store, this one included
    float hideNextStart = 0;  // "Sens": 2 hides the video at a start, then 0

    void start() override;
    void tick() override;
    void skip();  // "tkte": on to "GaLogo", from the third start on

private:
    Ref<VideoPlayer> player_;  // "vedo": the clip on this object; it plays by itself
    StoreKey startsKey_{"Mn"};
    StoreKey hideKey_{"Sens"};
};

}  // namespace fh
