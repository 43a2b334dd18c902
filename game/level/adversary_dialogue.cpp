#include "game/level/adversary_dialogue.h"

#include "game/level/adversary_fight.h"
#include "game/level/level_goal.h"
#include "game/records/hero_record.h"
#include "game/records/level_record.h"

namespace fh {

namespace {

constexpr int kAdversary = 1;
constexpr int kHero = 2;
constexpr int kLevel = 20;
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

template <class T>
void AdversaryDialogue::bindDialogue(ClassBinder<T>& b) {
    b.template field<TextAsset>("Dialog", &AdversaryDialogue::Dialog);
    b.template field<int32_t>("Allow", &AdversaryDialogue::Allow);
    b.template field<int32_t>("Turn", &AdversaryDialogue::Turn);
    b.template field<std::vector<std::string>>("Linse", &AdversaryDialogue::Linse);
    b.template field<int32_t>("ArrayIndex", &AdversaryDialogue::ArrayIndex);
    b.template field<Ref<Label>>("Textidle", &AdversaryDialogue::Textidle);
    b.template field<Ref<Label>>("TextPlayer", &AdversaryDialogue::TextPlayer);
    b.template field<Ref<Label>>("TextPlayer1", &AdversaryDialogue::TextPlayer1);
    b.template field<Ref<Label>>("TextPlayer2", &AdversaryDialogue::TextPlayer2);
    b.template field<Ref<Label>>("TextPlayer3", &AdversaryDialogue::TextPlayer3);
    b.template field<ObjRef>("Can", &AdversaryDialogue::Can);
    b.template field<bool>("tre", &AdversaryDialogue::tre, Access::Private);
}

void AdversaryDialogue::start() {
    // Without an asset there are no lines, and every press stops at once.
    if (Dialog.loaded) Linse = splitDialogueLines(Dialog.text);
}

bool AdversaryDialogue::show(Ref<Label>& label, const std::string& line) {
    if (!label) return false;
    label->text = line;
    return true;
}

bool AdversaryDialogue::hideHeroBubbles() {
    for (Ref<Label>* label : {&TextPlayer3, &TextPlayer2, &TextPlayer1, &TextPlayer}) {
        if (!*label) return false;
        holder(*label->get()).hide();
    }
    return true;
}

bool AdversaryDialogue::showNextLine() {
    auto lines = static_cast<int32_t>(Linse.size());
    if (lines == 0) return false;
    if (ArrayIndex < lines - 1) ++ArrayIndex;
    if (ArrayIndex < 0 || ArrayIndex >= lines) return false;  // an index set out of range
    const std::string& line = Linse[static_cast<size_t>(ArrayIndex)];
    if (Turn == kAdversary) {
        if (!show(Textidle, line)) return false;
        Turn = kHero;
        holder(*Textidle.get()).show();
        return hideHeroBubbles();
    }
    if (Turn != kHero) return true;  // nobody speaks; the end test still runs
    auto* pay = find<Pay>();
    if (!pay) return false;
    Ref<Label>* labels[] = {&TextPlayer, &TextPlayer1, &TextPlayer2, &TextPlayer3};
    for (HeroKind k : kAllHeroes) {
        if (!isMarked(pay->activeFlag(k))) continue;
        Ref<Label>& label = *labels[static_cast<int>(k)];
        if (!show(label, line)) return false;
        Turn = kAdversary;
        if (!Textidle) return false;
        holder(*Textidle.get()).hide();
        holder(*label.get()).show();
    }
    return true;
}

int AdversaryDialogue::inLevel20() const {
    auto* record = find<MobileNew>();
    if (!record) return -1;
    return isMarked(record->current(kLevel)) ? 2 : 0;
}

void AdversaryDialogue::endOutsideLevel20() {
    if (ArrayIndex < kCloseFromLine) return;
    object().hide();
    ++Allow;
}

bool AdversaryDialogue::closeAtTwo() {
    if (Allow != 2) return true;
    if (!Can) return false;
    Can->hide();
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
        if (!tre) {
            if (ArrayIndex >= kAttackFromLine) ++Allow;
            if (Allow == 2) {
                auto* adversary = find<IdilAttack>();
                if (!adversary) return;
                adversary->v();
                tre = true;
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
        if (ArrayIndex >= kFinishFromLine) {
            auto* camt = find<Camt>();
            if (!camt) return;
            camt->Cmatr();
            object().hide();
            ++Allow;
        }
        if (Allow == 2) {
            if (!Can) return;
            Can->hide();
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
    b.field("CamA", &Camt::CamA);
    b.field("CamI", &Camt::CamI);
    b.op("Cma", &Camt::Cma);
    b.op("Cmatr", &Camt::Cmatr);
}

void Camt::Cma() {
    if (!CamA) return;
    CamA->hide();
    if (!CamI) return;
    CamI->show();
}

void Camt::Cmatr() {
    if (CamA) CamA->show();
}

void DialogueNext::bind(ClassBinder<DialogueNext>& b) {
    b.field("dialogue", &DialogueNext::dialogue);
    b.op("Next", &DialogueNext::Next);
}

void DialogueNext::Next() {
    if (dialogue) dialogue->advance();
}

}  // namespace fh
