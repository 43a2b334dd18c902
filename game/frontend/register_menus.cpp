/*
 * Adds the front-end components to the registry, each under a string equal to its C++ class name.
 * The strings are separate literals, so renaming a class leaves its registered name as it was.
 */
#include "game/frontend/aud.h"
#include "game/frontend/audio_b.h"
#include "game/frontend/audio_bake.h"
#include "game/frontend/mobile_levele.h"
#include "game/frontend/scrip_my.h"
#include "game/frontend/script_my_vector.h"
#include "game/frontend/script_mya.h"
#include "game/frontend/switch_light.h"
#include "game/register.h"

namespace fh {

void registerMenus(Registry& r) {
    r.add<MobileLevele>("MobileLevele");
    r.add<AudioBake>("AudioBake");
    r.add<Aud>("Aud");
    r.add<AudioB>("AudioB");
    r.add<ScriptMya>("ScriptMya");
    r.add<ScriptMYVector>("ScriptMYVector");
    r.add<ScripMy>("ScripMy");
    r.add<SwitchLight>("SwitchLight");
}

}  // namespace fh
