#pragma once
// The stored background-sound switch: "a1" = 2 plays the scene's sound,
// anything else (a fresh store too) keeps it muted.
#include "platform/audio/sound_source.h"
#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/store/store.h"

namespace fh {

class AudioBake : public Component {
public:
    static void bind(ClassBinder<AudioBake>& b);

    Ref<SoundSource> source;  // "aBG": the switched source: the first live one in the scene

    void start() override;
    void tick() override;
    void Meut();   // sound off, stored at once
    void CMeut();  // sound on, stored at once

private:
    float switchState = 0;  // "a1": 2 = sound on
    StoreKey switchKey_{"a1"};
};

}  // namespace fh
