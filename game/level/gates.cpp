/*
 * Trigger areas that act only on contacts tagged as the hero. A MarkGate writes its row of
 * kGateMarks into the level record at each touch. Box8 splits the work: the contact only sets a
 * flag, and the tick then looks up the active hero and heals him. S needs no contact and acts
 * once, at its start.
 */
#include "game/level/gates.h"

#include <algorithm>

#include "game/level/contact_tags.h"
#include "game/level/hero_health.h"
#include "game/records/hero_record.h"
#include "game/records/level_record.h"
#include "game/records/upper_layers.h"

namespace fh {

namespace {
constexpr float kHealPerFrame = 100;

// A name not in the table gets the first row, Box1's.
const GateMarks& marksOf(std::string_view name) {
    for (const auto& g : kGateMarks)
        if (g.name == name) return g;
    return kGateMarks.front();
}
}  // namespace

void MarkGate::onTrigger(const Contact& c) {
    if (c.tag != kHeroTag) return;
    auto* record = find<MobileNew>();
    if (!record) return;
    // Zeros pad the short lists: Box7 holds {7, 0}, so only mark 7 becomes 2.
    for (int n : marks_->set)
        if (n != 0) record->currentMarks[n] = 2;
    for (int n : marks_->clear)
        if (n != 0) record->currentMarks[n] = 0;
}

ScGate::ScGate() : MarkGate(marksOf("Sc")) {}

void Box8::bind(ClassBinder<Box8>& b) {
    b.field("Driaaa", &Box8::touched, Access::Private);
    b.field("Text", &Box8::message);
    b.field("healTo", &Box8::healTo);
}

void Box8::onTrigger(const Contact& c) {
    if (c.tag != kHeroTag) return;
    touched = true;
    if (message) message->show();
}

void Box8::tick() {
    if (!touched) return;
    auto* pay = find<Pay>();
    if (!pay) return;
    auto kind = pay->firstActive();
    if (!kind) return;
    auto* health = findHeroHealth(*this, *kind);
    if (!health) return;
    // Per frame, not per second: it heals while paused too.
    float& h = health->hitPoints;
    if (healTo <= 0)
        h += kHealPerFrame;
    else if (h < healTo)
        h = std::min(h + kHealPerFrame, healTo);
}

void S::start() {
    // The same request as the in-level controls' way back to the menu.
    if (Component* controls = findByClassName(*this, kInLevelControlsClass))
        fieldByName<float>(*controls, kReturnToMenuField) = 2;
}

}  // namespace fh
