#pragma once
// Shows which way a sound switch stands: of its two buttons, the one that
// matches what the sound source really holds (muted or not) is lit and the
// other dimmed. Read in every tick, so the state shows however the switch
// was thrown: by these buttons, by the pause menu, or by a stored choice
// applied when the scene started.
#include "platform/audio/sound_source.h"
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace fh {

class SwitchLight : public Component {
public:
    static void bind(ClassBinder<SwitchLight>& b);

    void tick() override;

    Ref<SoundSource> source;                 // the switched sound
    ObjRef onChoice, offChoice;              // the buttons that turn it on and off
    Color litColor{1, 1, 1, 1};              // the button of the state it is in
    Color dimColor{0.42f, 0.38f, 0.42f, 1};  // the other one
};

}  // namespace fh
