/*
 * Registers the hero's components, and those of the camera, pickups, traps and platforms, under
 * the class names that component data uses. Some C++ types serve several names, so name and type
 * are not one to one here.
 */
#include "game/hero/attack.h"
#include "game/hero/camera_folo.h"
#include "game/hero/coll.h"
#include "game/hero/hero_health.h"
#include "game/hero/hero_switch.h"
#include "game/hero/hurt_feedback.h"
#include "game/hero/markers.h"
#include "game/hero/pickups.h"
#include "game/hero/platforms.h"
#include "game/hero/player_move.h"
#include "game/hero/traps.h"
#include "game/register.h"

namespace fh {

void registerHero(Registry& r) {
    r.add<PlayerMove>("PlayerMove");
    r.add<If>("If");
    r.add<iff>("iff");
    r.add<Attack>("Attack");
    // The name comes from healthClassName, so registration and that table cannot drift apart. A
    // string_view needs the explicit conversion to std::string.
    r.add<HeroHealthOf<HeroKind::Mharb>>(std::string(healthClassName(HeroKind::Mharb)));
    r.add<HeroHealthOf<HeroKind::Nija>>(std::string(healthClassName(HeroKind::Nija)));
    r.add<HeroHealthOf<HeroKind::NijaPlse>>(std::string(healthClassName(HeroKind::NijaPlse)));
    r.add<HeroHealthOf<HeroKind::Bnt>>(std::string(healthClassName(HeroKind::Bnt)));
    r.add<HurtFeedback>("HurtFeedback");
    for (const char* marker : {"tslsk", "dg", "luz"}) r.add<Marker>(marker);
    r.add<CameraFolo>("CameraFolo");
    r.add<CanvseCamra>("CanvseCamra");
    r.add<Coll>("Coll");
    r.add<M>("M");
    r.add<Coin>("Coin");
    // Chest is registered twice; the factory fixes the kind, so the class name alone decides
    // between trigger and solid.
    r.add<Chest>("Cnzyy", [] { return std::make_unique<Chest>(Chest::Kind::Trigger); });
    r.add<Chest>("Cnzz", [] { return std::make_unique<Chest>(Chest::Kind::Solid); });
    r.add<TaikdCnz>("TaikdCnz");
    r.add<Trap2>("Trap2");
    r.add<RotiionTrap>("RotiionTrap");
    r.add<RotiionTrap2>("RotiionTrap2");
    r.add<MovingPlatform>("MovingPlatform");
    r.add<FallingPlatform>("FallingPlatform");
}

}  // namespace fh
