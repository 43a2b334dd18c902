#pragma once
// The talks with the adversary: one line per press of the advance control,
// the adversary and the active hero in turns, each in its own speech bubble
// (the holder, the parent object of its label). TextIdle is the talk before
// the fight: in level 20 its end starts the adversary's attack. TextIdli is
// the talk after it: in level 20 its end gives the camera back (Camt) and
// finishes the level. In other levels both close once line 10 is reached.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/core/text_asset.h"
#include "platform/ui/widgets.h"

namespace fh {

class AdversaryDialogue : public Component {
public:
    void start() override;
    // One press of the advance control: zer or zerrr.
    virtual void advance() = 0;

    TextAsset talk;                      // "Dialog": the talk, one line of the asset per line
    int32_t closeCount = 0;              // "Allow": the panel closes at exactly 2
    int32_t turn = 1;                    // "Turn": who speaks next: 1 the adversary, 2 the hero
    std::vector<std::string> talkLines;  // "Linse": the talk split at its line feeds
    int32_t lineIndex = 0;               // "ArrayIndex": the line shown last
    Ref<Label> adversaryLine;            // "Textidle": the adversary's bubble
    // "TextPlayer", "TextPlayer1", "TextPlayer2", "TextPlayer3": the bubbles of
    // Mharb, Nija, NijaPlse and Bnt.
    Ref<Label> mharbLine, nijaLine, nijaPlseLine, bntLine;
    ObjRef panel;  // "Can": the dialogue panel

protected:
    template <class T>
    static void bindDialogue(ClassBinder<T>& b);

    // Steps 1 and 2 of a press: advance, then show the line in the bubble of
    // whoever speaks. False when the rest of the press is skipped.
    bool showNextLine();
    // The end test of every level but 20: from line 10 on, hide this
    // component's own object and count towards closing.
    void endOutsideLevel20();
    // Closing: at closeCount 2 the panel and the heroes' bubbles go.
    bool closeAtTwo();
    bool hideHeroBubbles();
    // 2 when this is level 20, 0 when another, -1 when no record is found.
    int inLevel20() const;

    bool attackStarted = false;  // "tre" (TextIdle): the attack has been started

private:
    bool show(Ref<Label>& label, const std::string& line);
};

class TextIdle final : public AdversaryDialogue {
public:
    static void bind(ClassBinder<TextIdle>& b);
    void advance() override { zer(); }
    void zer();
};

class TextIdli final : public AdversaryDialogue {
public:
    static void bind(ClassBinder<TextIdli>& b);
    void advance() override { zerrr(); }
    void zerrr();
};

// Switches the two objects of the encounter's turning points: Cma when the
// adversary is beaten, Cmatr at the end of the second talk.
class Camt : public Component {
public:
    static void bind(ClassBinder<Camt>& b);
    void Cma();    // hide the encounter's object, show the defeat's
    void Cmatr();  // show the encounter's object again (the defeat's stays as it is)

    ObjRef encounterObject;  // "CamA": shown until the adversary is beaten
    ObjRef defeatObject;     // "CamI": shown once the adversary is beaten
};

// The advance control's own operation. A talk hides its own object before
// its last press (the press that closes it), and a control cannot call an
// operation on a hidden object; the control calls Next here instead, on a
// live object, and Next hands the press to the talk wherever it is.
class DialogueNext : public Component {
public:
    static void bind(ClassBinder<DialogueNext>& b);
    void Next();

    Ref<AdversaryDialogue> dialogue;  // the talk this control advances
};

// Splits a dialogue asset at every line feed; empty pieces stay, and a
// carriage return before a line feed stays at the end of its line.
std::vector<std::string> splitDialogueLines(const std::string& text);

}  // namespace fh
