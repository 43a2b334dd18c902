/*
 * Runs the talk between the adversary and the active hero, one line per press. A press goes
 * through showNextLine, which advances the index and swaps the speaker, then through the end test
 * for level 20 or for other levels, and last through closeAtTwo. TextIdle and TextIdli share these
 * steps and differ in what the end in level 20 sets off. The steps share lineIndex, turn and
 * closeCount, and a missing label or record stops the press where it is, keeping what was already
 * changed.
 */
#include "game/level/adversary_dialogue.h"

#include "game/level/adversary_fight.h"
#include "game/level/level_goal.h"
#include "game/records/hero_record.h"
#include "game/records/level_record.h"

namespace fh {

namespace {

// Values of `turn`, which is also bound as "Turn", so bound data has to use the same numbers.
constexpr int kAdversary = 1;
constexpr int kHero = 2;
constexpr int kLevel = 20;
// These limits are compared with lineIndex, which counts from 0: 7 means the eighth line.
constexpr int32_t kAttackFromLine = 7;   // level 20, the first talk
constexpr int32_t kFinishFromLine = 20;  // level 20, the second talk
constexpr int32_t kCloseFromLine = 10;   // every other level

// The speech bubble of a label: its parent object (the label itself when it
// has none).
SceneObject& holder(const Label& label) {
    SceneObject& o = label.object();
    return o.parent() ? *o.parent() : o;
}

}  // namespace

// Keeps empty lines, since they count towards the index: "a\nb\n" gives "a", "b" and "", and an
// empty text gives one empty line.
std::vector<std::string> splitDialogueLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t from = 0;
    for (;;) {
        size_t at = text.find('\n', from);
        if (at == std::string::npos) {
            lines.push_back(text.substr(from));
            return lines;
        }
        lines.push_back(text.substr(from, at - from));
        from = at + 1;
    }
}

// A template because each subclass brings its own binder type while the members belong to the
// shared base.
template <class T>
void AdversaryDialogue::bindDialogue(ClassBinder<T>& b) {
    b.template field<TextAsset>("Dialog", &AdversaryDialogue::talk);
    b.template field<int32_t>("Allow", &AdversaryDialogue::closeCount);
    b.template field<int32_t>("Turn", &AdversaryDialogue::turn);
    b.template field<std::vector<std::string>>("Linse", &AdversaryDialogue::talkLines);
    b.template field<int32_t>("ArrayIndex", &AdversaryDialogue::lineIndex);
    b.template field<Ref<Label>>("Textidle", &AdversaryDialogue::adversaryLine);
    b.template field<Ref<Label>>("TextPlayer", &AdversaryDialogue::mharbLine);
    b.template field<Ref<Label>>("TextPlayer1", &AdversaryDialogue::nijaLine);
    b.template field<Ref<Label>>("TextPlayer2", &AdversaryDialogue::nijaPlseLine);
    b.template field<Ref<Label>>("TextPlayer3", &AdversaryDialogue::bntLine);
    b.template field<ObjRef>("Can", &AdversaryDialogue::panel);
    b.template field<bool>("tre", &AdversaryDialogue::attackStarted, Access::Private);
}

void AdversaryDialogue::start() {
    // Without an asset there are no lines, and every press stops at once.
    if (talk.loaded) talkLines = splitDialogueLines(talk.text);
}

bool AdversaryDialogue::show(Ref<Label>& label, const std::string& line) {
    if (!label) return false;
    label->text = line;
    return true;
}

// Stops at the first missing label; bubbles earlier in the list are hidden by then.
bool AdversaryDialogue::hideHeroBubbles() {
    for (Ref<Label>* label : {&bntLine, &nijaPlseLine, &nijaLine, &mharbLine}) {
        if (!*label) return false;
        holder(*label->get()).hide();
    }
    return true;
}

bool AdversaryDialogue::showNextLine() {
    auto lines = static_cast<int32_t>(talkLines.size());
    if (lines == 0) return false;
    if (lineIndex < lines - 1) ++lineIndex;
    if (lineIndex < 0 || lineIndex >= lines) return false;  // an index set out of range
    const std::string& line = talkLines[static_cast<size_t>(lineIndex)];
    if (turn == kAdversary) {
        if (!show(adversaryLine, line)) return false;
        turn = kHero;
        holder(*adversaryLine.get()).show();
        return hideHeroBubbles();
    }
    if (turn != kHero) return true;  // nobody speaks; the end test still runs
    auto* pay = find<Pay>();
    if (!pay) return false;
    // Indexed by the number of the HeroKind, so this order must match the enum.
    Ref<Label>* labels[] = {&mharbLine, &nijaLine, &nijaPlseLine, &bntLine};
    for (HeroKind k : kAllHeroes) {
        if (!isMarked(pay->activeFlag(k))) continue;
        Ref<Label>& label = *labels[static_cast<int>(k)];
        if (!show(label, line)) return false;
        // The turn passes on only when a marked hero has spoken. With none marked it stays with
        // the hero, though the index has moved on.
        turn = kAdversary;
        if (!adversaryLine) return false;
        holder(*adversaryLine.get()).hide();
        holder(*label.get()).show();
    }
    return true;
}

// Returns -1 without a record, which ends the press, 2 when level 20 is marked as current, and 0
// otherwise.
int AdversaryDialogue::inLevel20() const {
    auto* record = find<MobileNew>();
    if (!record) return -1;
    return isMarked(record->current(kLevel)) ? 2 : 0;
}

void AdversaryDialogue::endOutsideLevel20() {
    if (lineIndex < kCloseFromLine) return;
    object().hide();
    ++closeCount;
}

// Tests for exactly 2, so a count that has gone past it hides nothing.
bool AdversaryDialogue::closeAtTwo() {
    if (closeCount != 2) return true;
    if (!panel) return false;
    panel->hide();
    return hideHeroBubbles();
}

void TextIdle::bind(ClassBinder<TextIdle>& b) {
    bindDialogue(b);
    b.op("zer", &TextIdle::zer);
}

void TextIdle::zer() {
    if (!showNextLine()) return;
    int level = inLevel20();
    if (level < 0) return;
    if (level == 2) {
        if (!attackStarted) {
            if (lineIndex >= kAttackFromLine) ++closeCount;
            if (closeCount == 2) {
                auto* adversary = find<IdilAttack>();
                if (!adversary) return;
                adversary->v();
                attackStarted = true;
            }
        }
    } else {
        endOutsideLevel20();
    }
    closeAtTwo();
}

void TextIdli::bind(ClassBinder<TextIdli>& b) {
    bindDialogue(b);
    b.op("zerrr", &TextIdli::zerrr);
}

void TextIdli::zerrr() {
    if (!showNextLine()) return;
    int level = inLevel20();
    if (level < 0) return;
    if (level == 2) {
        // With 21 lines and a count of 0, the press reaching index 20 calls Cmatr and makes the
        // count 1; the next stays on index 20, makes it 2 and goes on to the goal below.
        if (lineIndex >= kFinishFromLine) {
            auto* camt = find<Camt>();
            if (!camt) return;
            camt->Cmatr();
            object().hide();
            ++closeCount;
        }
        if (closeCount == 2) {
            if (!panel) return;
            panel->hide();
            auto* goal = find<Coll>();
            if (!goal) return;
            goal->Cool();
            if (!hideHeroBubbles()) return;
        }
    } else {
        endOutsideLevel20();
    }
    closeAtTwo();
}

void Camt::bind(ClassBinder<Camt>& b) {
    b.field("CamA", &Camt::encounterObject);
    b.field("CamI", &Camt::defeatObject);
    b.op("Cma", &Camt::Cma);
    b.op("Cmatr", &Camt::Cmatr);
}

// The order matters when a link is missing: without encounterObject nothing changes, while without
// defeatObject the encounter is still hidden.
void Camt::Cma() {
    if (!encounterObject) return;
    encounterObject->hide();
    if (!defeatObject) return;
    defeatObject->show();
}

void Camt::Cmatr() {
    if (encounterObject) encounterObject->show();
}

void DialogueNext::bind(ClassBinder<DialogueNext>& b) {
    b.field("dialogue", &DialogueNext::dialogue);
    b.op("Next", &DialogueNext::Next);
}

// Passes the press on to the linked dialogue; with none linked it does nothing.
void DialogueNext::Next() {
    if (dialogue) dialogue->advance();
}

}  // namespace fh
