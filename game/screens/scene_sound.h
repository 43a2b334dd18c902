#pragma once
// Plays the sound source of its own object when the scene starts.
#include "platform/audio/sound_source.h"
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace fh {

class Aud : public Component {
public:
    static void bind(ClassBinder<Aud>& b);
    void start() override;

private:
    Ref<SoundSource> source;  // "aud": on this object
};

}  // namespace fh
