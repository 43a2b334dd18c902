#pragma once
// The in-level controls: touch forwarding to the live hero, pause menu and
// panels, mutes, restarts, the way back to the main menu, and the
// return-to-menu flag "True".
#include "platform/audio/sound_source.h"
#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/store/store.h"

namespace fh {

class Attack;
class PlayerMove;

class MobileGood : public Component {
public:
    static void bind(ClassBinder<MobileGood>& b);
    void start() override;
    void tick() override;

    // Touch controls, forwarded to the chosen hero object.
    void MobileLift();
    void MobileRight();
    void MobileStop();
    void MobileJump();
    void MobileAttack();
    // Mutes of the level's two sounds (not stored).
    void Meut();
    void CMeut();
    void MeutZ();
    void CMeutZ();
    // Pause menu and panels.
    void Menu();
    void Cmenu();
    void Stings();
    void CStings();
    void SitingsOpen();
    void CSitings();
    void DoaOpen();
    void CDoa();
    // Scene changes.
    void Back();
    void Levels();
    void restart(int level);  // Restart1..Restart11
    void StartGame();
    void Quit();

    // The holders of the level's two sounds ("AbG", "AbZ") and the video ("vedio").
    ObjRef backgroundSoundObject, effectsSoundObject, video;
    bool nijaChosen = false;  // "Nijaa": Nija was seen active in this scene; it stays chosen
    // "True": 2 when the player asked to go back to the main menu; the level
    // record there answers it (lower layers reach it by its name).
    float returnToMenu = 0;
    ObjRef pauseMenu;                                // "Mnu"
    ObjRef potionPanel;                              // "Doa"
    ObjRef settingsPanel;                            // "Sitings"
    ObjRef gamee;                                    // carried by scenes; nothing uses it
    Ref<SoundSource> backgroundSound, effectsSound;  // "aBG", "aBZ": found at start
    ObjRef helpPanel;                                // "gameM"

private:
    void backToMenu();

    ObjRef Mharb, Nija, NijaPlse, Bnt;
    Ref<Attack> heroAttack;    // "Attak": the live hero's
    Ref<PlayerMove> heroMove;  // "playerMov": the live hero's
    StoreKey trueKey_{"True"};
};

}  // namespace fh
