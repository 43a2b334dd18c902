/*
 * Registers the component classes of widgets, audio and animation in the registry it is given.
 */
#include "platform/animation/animator.h"
#include "platform/audio/sound_source.h"
#include "platform/register.h"
#include "platform/ui/widgets.h"

namespace fh {

void registerPlatform(Registry& r) {
    registerWidgets(r);
    registerAudio(r);
    registerAnimation(r);
}

}  // namespace fh
