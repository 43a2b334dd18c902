#pragma once
// The logo step: its visits alternate (stored "pepe"). A play visit keeps
// the video shown and moves on to "GaaStart" after 6 s; the next one, a stay
// visit, hides the video, shows the second object (the way on) and plays a
// sound, and stays.
#include "platform/audio/sound_source.h"
#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/store/store.h"

namespace fh {

class LogoVideo : public Component {
public:
    static void bind(ClassBinder<LogoVideo>& b);

    ObjRef stayObject;       // "False": hidden at start, shown on a stay visit
    ObjRef video;            // "Vedio": hidden on a stay visit
    ObjRef soundHolder;      // "Audio": its sound source becomes `sound`
    Ref<SoundSource> sound;  // "AudioS": played on a stay visit
    float stayNext = 0;      // "pepe": 2 while the next visit is a stay visit

    void start() override;
    void tick() override;

private:
    void playVisit();  // "Veido"
    StoreKey stayKey_{"pepe"};
};

}  // namespace fh
