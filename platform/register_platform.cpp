/*
 * Passes one registry through the register functions of the platform's modules, from widgets to
 * video. registerDrawables, for one, adds SpriteRenderer, ParallaxLayer and Camera to it by name.
 * A new module needs a call here as well as its include.
 */
#include "platform/animation/animator.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/body.h"
#include "platform/register.h"
#include "platform/render/drawables.h"
#include "platform/tilemap/tile_map.h"
#include "platform/ui/load_notice.h"
#include "platform/ui/panel_toggle.h"
#include "platform/ui/pref_controls.h"
#include "platform/ui/replay_save.h"
#include "platform/ui/touch_slot.h"
#include "platform/ui/widgets.h"
#include "platform/video/video_player.h"

namespace fh {

void registerPlatform(Registry& r) {
    registerWidgets(r);
    registerPrefControls(r);
    registerTouchLayout(r);
    registerPanelToggle(r);
    registerLoadNotice(r);
    registerReplaySave(r);
    registerAudio(r);
    registerAnimation(r);
    registerPhysicsComponents(r);
    registerDrawables(r);
    registerTileMap(r);
    registerVideo(r);
}

}  // namespace fh
