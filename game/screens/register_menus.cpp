/*
 * Registers the components of the main menu, sound and statistics, each under a string equal to
 * its class name. A component added to registerMenus needs its header included above.
 */
#include "game/screens/register_screens.h"

#include "game/screens/chosen_hero_mark.h"
#include "game/screens/level_button_state.h"
#include "game/screens/menu_panels.h"
#include "game/screens/progress_meter.h"
#include "game/screens/save_notice.h"
#include "game/screens/scene_sound.h"
#include "game/screens/sound_setting.h"
#include "game/screens/sound_stub.h"
#include "game/screens/star_total_text.h"
#include "game/screens/statistics.h"
#include "game/screens/statistics_stub.h"
#include "game/screens/switch_light.h"
#include "game/screens/upgrade_light.h"

namespace fh {

void registerMenus(Registry& r) {
    r.add<MobileLevele>("MobileLevele");
    // Three similar names, three behaviours: AudioBake applies the stored sound switch every tick,
    // Aud plays its own object's source at start, and AudioB does nothing.
    r.add<AudioBake>("AudioBake");
    r.add<Aud>("Aud");
    r.add<AudioB>("AudioB");
    r.add<ScriptMya>("ScriptMya");
    r.add<ScriptMYVector>("ScriptMYVector");
    r.add<ScripMy>("ScripMy");
    r.add<SwitchLight>("SwitchLight");
    r.add<UpgradeLight>("UpgradeLight");
    r.add<LevelButtonState>("LevelButtonState");
    r.add<StarTotalText>("StarTotalText");
    r.add<SaveNotice>("SaveNotice");
    r.add<ChosenHeroMark>("ChosenHeroMark");
}

}  // namespace fh
