#include "game/level/register_level.h"

#include "game/level/enemy_ai.h"
#include "game/level/enemy_health.h"
#include "game/level/gates.h"
#include "game/level/kill_count.h"

namespace fh {

void registerEnemies(Registry& r) {
    r.add<EnemyAIOf<HeroKind::Mharb>>(std::string(enemyAIClassName(HeroKind::Mharb)));
    r.add<EnemyAIOf<HeroKind::Nija>>(std::string(enemyAIClassName(HeroKind::Nija)));
    r.add<EnemyAIOf<HeroKind::NijaPlse>>(std::string(enemyAIClassName(HeroKind::NijaPlse)));
    r.add<EnemyAIOf<HeroKind::Bnt>>(std::string(enemyAIClassName(HeroKind::Bnt)));
    r.add<EnemyHealth>("EnemyHealth");
    r.add<EnemyAttack>("EnemyAttack");
    r.add<Enemys>("Enemys");
    for (const auto& gate : kGateMarks) {
        if (gate.name == "Sc") {
            r.add<ScGate>("Sc");
            continue;
        }
        r.add<MarkGate>(std::string(gate.name),
                        [&gate] { return std::make_unique<MarkGate>(gate); });
    }
    r.add<Box8>("Box8");
    r.add<S>("S");
}

}  // namespace fh
