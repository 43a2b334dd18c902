/*
 * Lets the hero's touches turn on two of three switches and shows the outcome. A touch reaches
 * PuzzleSwitch::onTrigger, which looks up the other two and either sets the state or counts a
 * refusal. SwitchLook polls that state and count in its tick, so the switch needs no knowledge of
 * its look.
 */
#include "game/level/switch_puzzle.h"

#include "game/level/contact_tags.h"

namespace fh {

namespace {

constexpr std::array<SwitchId, 3> kSwitches = {SwitchId::A, SwitchId::G, SwitchId::M};

}  // namespace

PuzzleSwitch* findSwitch(const Component& from, SwitchId id) {
    switch (id) {
        case SwitchId::A:
            return from.scene().find<A19>();
        case SwitchId::G:
            return from.scene().find<G19>();
        case SwitchId::M:
            break;
    }
    return from.scene().find<M19>();
}

void PuzzleSwitch::onTrigger(const Contact& c) {
    if (c.tag != kHeroTag) return;
    int othersOn = 0;
    for (SwitchId other : kSwitches) {
        if (other == id_) continue;
        const PuzzleSwitch* s = findSwitch(*this, other);
        if (!s) return;  // a level without all three: nothing changes
        othersOn += s->on() ? 1 : 0;
    }
    // With A and G on, touching M counts 2 and is refused; with only A on, it counts 1 and M turns
    // on. Touching A again while A and G are on counts 1 and merely sets it once more.
    if (othersOn == 2) {
        ++refusals_;
        return;
    }
    state = 1;
    if (lamp) lamp->color = onColour;
}

void A19::bind(ClassBinder<A19>& b) {
    b.field<float>("A", &PuzzleSwitch::state);
    b.field<Ref<Label>>("ImTrue", &PuzzleSwitch::lamp);
    b.field<Color>("onColour", &PuzzleSwitch::onColour);
    b.field("ImFalse", &A19::unusedOffImage);
}

void G19::bind(ClassBinder<G19>& b) {
    b.field<float>("G", &PuzzleSwitch::state);
    b.field<Ref<Label>>("ImTrue", &PuzzleSwitch::lamp);
    b.field<Color>("onColour", &PuzzleSwitch::onColour);
}

void M19::bind(ClassBinder<M19>& b) {
    b.field<float>("M", &PuzzleSwitch::state);
    b.field<Ref<Label>>("ImTrue", &PuzzleSwitch::lamp);
    b.field<Color>("onColour", &PuzzleSwitch::onColour);
}

void SwitchLook::bind(ClassBinder<SwitchLook>& b) {
    b.field("onSprite", &SwitchLook::onSprite);
    b.field("offSprite", &SwitchLook::offSprite);
    b.field("refused", &SwitchLook::refused);
    b.field("refusedSeconds", &SwitchLook::refusedSeconds);
    b.field("refusedColour", &SwitchLook::refusedColour);
}

void SwitchLook::start() {
    sprite_ = sibling<SpriteRenderer>();
    switch_ = sibling<PuzzleSwitch>();
    // Taking the current count as seen keeps refusals from before this start from raising the
    // sign.
    if (switch_) seenRefusals_ = switch_->refusals();
    if (refused) refused->hide();
}

void SwitchLook::tick() {
    if (!switch_) return;
    if (sprite_) sprite_->sprite = switch_->on() ? onSprite : offSprite;
    if (switch_->refusals() != seenRefusals_) {
        seenRefusals_ = switch_->refusals();
        refusedLeft_ = refusedSeconds;
        if (refused) refused->show();
        // The colour is saved only once per showing: a second refusal while the lamp is tinted
        // would save refusedColour, and the lamp would never get its own colour back.
        if (switch_->lamp && !lampTinted_) {
            lampBeforeRefusal_ = switch_->lamp->color;
            lampTinted_ = true;
        }
        if (switch_->lamp) switch_->lamp->color = refusedColour;
    }
    // A new refusal restarts the countdown above; once it has run out, this return keeps
    // endRefusal from running again.
    if (refusedLeft_ <= 0) return;
    refusedLeft_ -= deltaTime();
    if (refusedLeft_ <= 0) endRefusal();
}

void SwitchLook::endRefusal() {
    if (refused) refused->hide();
    // A refused switch never changed its state, so its lamp goes back to
    // what it showed before.
    if (lampTinted_ && switch_->lamp) switch_->lamp->color = lampBeforeRefusal_;
    lampTinted_ = false;
}

}  // namespace fh
