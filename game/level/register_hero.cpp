/*
 * Enters the hero, camera, goal, pick-up, trap and platform components in the registry by name.
 * The health classes take their names from healthClassName, one per hero kind, while Marker and
 * Chest are each registered under several names.
 */
#include "game/level/register_level.h"

#include "game/level/hero_attack.h"
#include "game/level/hero_health.h"
#include "game/level/hero_move.h"
#include "game/level/hero_switch.h"
#include "game/level/hurt_feedback.h"
#include "game/level/level_camera.h"
#include "game/level/level_goal.h"
#include "game/level/markers.h"
#include "game/level/pickups.h"
#include "game/level/platforms.h"
#include "game/level/traps.h"

namespace fh {

void registerHero(Registry& r) {
    r.add<PlayerMove>("PlayerMove");
    r.add<If>("If");
    r.add<iff>("iff");
    r.add<Attack>("Attack");
    r.add<HeroHealthOf<HeroKind::Mharb>>(std::string(healthClassName(HeroKind::Mharb)));
    r.add<HeroHealthOf<HeroKind::Nija>>(std::string(healthClassName(HeroKind::Nija)));
    r.add<HeroHealthOf<HeroKind::NijaPlse>>(std::string(healthClassName(HeroKind::NijaPlse)));
    r.add<HeroHealthOf<HeroKind::Bnt>>(std::string(healthClassName(HeroKind::Bnt)));
    r.add<HurtFeedback>("HurtFeedback");
    // Marker has no fields or behaviour, so these three registrations differ only in the name
    // itself.
    for (const char* marker : {"tslsk", "dg", "luz"}) r.add<Marker>(marker);
    r.add<CameraFolo>("CameraFolo");
    r.add<CanvseCamra>("CanvseCamra");
    r.add<Coll>("Coll");
    r.add<M>("M");
    r.add<Coin>("Coin");
    // Chest has no default constructor, so each name brings a factory that fixes the kind: Cnzyy
    // opens in onTrigger, Cnzz in onCollision.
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
