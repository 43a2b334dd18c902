/*
 * Enters the enemy, gate, adversary and puzzle components in the registry, pairing each type with
 * the name it is registered under. The names in kGateMarks are registered in a loop, where
 * MarkGate also gets a factory because it is built from its table entry.
 */
#include "game/level/register_level.h"

#include "game/level/adversary_dialogue.h"
#include "game/level/adversary_fight.h"
#include "game/level/brief_display.h"
#include "game/level/enemy_ai.h"
#include "game/level/enemy_health.h"
#include "game/level/followers.h"
#include "game/level/gates.h"
#include "game/level/kill_count.h"
#include "game/level/switch_puzzle.h"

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
        // This entry has a class of its own, and the continue keeps it from also being registered
        // as a MarkGate.
        if (gate.name == "Sc") {
            r.add<ScGate>("Sc");
            continue;
        }
        // The factory holds a reference to the table entry, not a copy, so kGateMarks must outlive
        // every use of the factory.
        r.add<MarkGate>(std::string(gate.name),
                        [&gate] { return std::make_unique<MarkGate>(gate); });
    }
    r.add<Box8>("Box8");
    r.add<S>("S");
    // The adversary of level 20: its talks, its fight, the camera switch.
    r.add<TextIdle>("TextIdle");
    r.add<TextIdli>("TextIdli");
    r.add<Camt>("Camt");
    r.add<DialogueNext>("DialogueNext");
    r.add<IdilAttack>("IdilAttack");
    r.add<HehlthIdle>("HehlthIdle");
    r.add<HeroMark>("HeroMark");
    r.add<FaceTarget>("FaceTarget");
    // The switch puzzle of level 19, the brief displays, the follower.
    r.add<A19>("A19");
    r.add<G19>("G19");
    r.add<M19>("M19");
    r.add<SwitchLook>("SwitchLook");
    r.add<TrueNumberLevel>("TrueNumberLevel");
    r.add<TrueNumberLevel1>("TrueNumberLevel1");
    r.add<TrueNumberLevel2>("TrueNumberLevel2");
    r.add<Cmi>("Cmi");
}

}  // namespace fh
