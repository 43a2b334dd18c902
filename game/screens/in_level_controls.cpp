#include "game/screens/in_level_controls.h"

#include "game/level/hero_attack.h"
#include "game/level/hero_move.h"
#include "game/records/hero_record.h"
#include "game/records/level_record.h"
#include "platform/core/engine.h"

namespace fh {

namespace {

constexpr int kRestartLevels = 11;
constexpr int kRestartClearsUpTo = 12;  // restarts leave the marks of 13..26 alone

// A level is current for these tests when its mark is not 0 (any value).
bool anyCurrent(const MobileNew& record, int first, int last) {
    for (int n = first; n <= last; ++n)
        if (record.current(n) != 0) return true;
    return false;
}

// Level test A (the start call): levels 1..20.
bool inLevelA(const MobileNew* record) {
    return record && anyCurrent(*record, 1, 20);
}

// Level test B (the frame tick): levels 1..20, 25 and 26.
bool inLevelB(const MobileNew* record) {
    return record && (anyCurrent(*record, 1, 20) || anyCurrent(*record, 25, kLevelCount));
}

}  // namespace

void MobileGood::bind(ClassBinder<MobileGood>& b) {
    b.field("Mharb", &MobileGood::Mharb, Access::Private);
    b.field("Nija", &MobileGood::Nija, Access::Private);
    b.field("NijaPlse", &MobileGood::NijaPlse, Access::Private);
    b.field("Bnt", &MobileGood::Bnt, Access::Private);
    b.field("Attak", &MobileGood::heroAttack, Access::Private);
    b.field("AbG", &MobileGood::backgroundSoundObject);
    b.field("AbZ", &MobileGood::effectsSoundObject);
    b.field("vedio", &MobileGood::video);
    b.field("playerMov", &MobileGood::heroMove, Access::Private);
    b.field("Nijaa", &MobileGood::nijaChosen);
    b.field("True", &MobileGood::returnToMenu);
    b.field("Mnu", &MobileGood::pauseMenu);
    b.field("Doa", &MobileGood::potionPanel);
    b.field("Sitings", &MobileGood::settingsPanel);
    b.field("gamee", &MobileGood::gamee);
    b.field("aBG", &MobileGood::backgroundSound);
    b.field("aBZ", &MobileGood::effectsSound);
    b.field("gameM", &MobileGood::helpPanel);
    b.op("MobileLift", &MobileGood::MobileLift);
    b.op("MobileRight", &MobileGood::MobileRight);
    b.op("MobileStop", &MobileGood::MobileStop);
    b.op("MobileJump", &MobileGood::MobileJump);
    b.op("MobileAttack", &MobileGood::MobileAttack);
    b.op("Meut", &MobileGood::Meut);
    b.op("CMeut", &MobileGood::CMeut);
    b.op("MeutZ", &MobileGood::MeutZ);
    b.op("CMeutZ", &MobileGood::CMeutZ);
    b.op("Menu", &MobileGood::Menu);
    b.op("Cmenu", &MobileGood::Cmenu);
    b.op("Stings", &MobileGood::Stings);
    b.op("CStings", &MobileGood::CStings);
    b.op("SitingsOpen", &MobileGood::SitingsOpen);
    b.op("CSitings", &MobileGood::CSitings);
    b.op("DoaOpen", &MobileGood::DoaOpen);
    b.op("CDoa", &MobileGood::CDoa);
    b.op("Back", &MobileGood::Back);
    b.op("Levels", &MobileGood::Levels);
    b.opFamily("Restart{}", 1, kRestartLevels, &MobileGood::restart);
    b.op("StartGame", &MobileGood::StartGame);
    b.op("Quit", &MobileGood::Quit);
}

void MobileGood::start() {
    if (!inLevelA(find<MobileNew>())) return;
    if (!pauseMenu) return;
    pauseMenu->hide();
    if (!backgroundSoundObject) return;
    backgroundSound = backgroundSoundObject->get<SoundSource>();
    if (!effectsSoundObject) return;
    effectsSound = effectsSoundObject->get<SoundSource>();
    returnToMenu = store().getFloat(trueKey_);
}

void MobileGood::tick() {
    // Stored in every tick, in a level or not: once the level record has
    // answered the flag with 0 in the main menu, the store must say 0 too,
    // or the next level's start would take over a stale 2 and lose its mark.
    store().setFloat(trueKey_, returnToMenu);
    if (!inLevelB(find<MobileNew>())) return;
    auto* pay = find<Pay>();
    if (!pay) return;
    ObjRef* chosen = nullptr;
    if (isMarked(pay->Nija)) {
        nijaChosen = true;
        chosen = &Nija;
    } else if (nijaChosen) {
        chosen = &Nija;
    } else if (isMarked(pay->Bnt)) {
        chosen = &Bnt;
    } else if (isMarked(pay->NijaPlse)) {
        chosen = &NijaPlse;
    } else if (isMarked(pay->Mharb)) {
        chosen = &Mharb;
    } else {
        return;  // keep the last choice
    }
    if (!*chosen) return;
    heroAttack = (*chosen)->get<Attack>();
    heroMove = (*chosen)->get<PlayerMove>();
}

void MobileGood::MobileLift() {
    if (timeScale() != 0 && heroMove) heroMove->MobileLift();
}

void MobileGood::MobileRight() {
    if (timeScale() != 0 && heroMove) heroMove->MobileRight();
}

void MobileGood::MobileStop() {
    if (heroMove) heroMove->MobileStop();
}

void MobileGood::MobileJump() {
    if (heroMove) heroMove->MobileJump();
}

void MobileGood::MobileAttack() {
    if (heroAttack) heroAttack->MobileAttack();
}

void MobileGood::Meut() {
    if (backgroundSound) backgroundSound->mute();
}
void MobileGood::CMeut() {
    if (backgroundSound) backgroundSound->unmute();
}
void MobileGood::MeutZ() {
    if (effectsSound) effectsSound->mute();
}
void MobileGood::CMeutZ() {
    if (effectsSound) effectsSound->unmute();
}

void MobileGood::Menu() {
    if (!pauseMenu) return;
    pauseMenu->show();
    setTimeScale(0);
}

void MobileGood::Cmenu() {
    if (!pauseMenu) return;
    pauseMenu->hide();
    setTimeScale(1);
}

void MobileGood::Stings() {
    if (helpPanel) helpPanel->show();
}

void MobileGood::CStings() {
    if (!helpPanel) return;
    helpPanel->hide();
    setTimeScale(1);
}

void MobileGood::SitingsOpen() {
    if (settingsPanel) settingsPanel->show();
}
void MobileGood::CSitings() {
    if (settingsPanel) settingsPanel->hide();
}
void MobileGood::DoaOpen() {
    if (potionPanel) potionPanel->show();
}
void MobileGood::CDoa() {
    if (potionPanel) potionPanel->hide();
}

void MobileGood::backToMenu() {
    // The time scale is left as it is: from the pause menu it stays 0 until
    // a level is entered again.
    returnToMenu = 2;
    engine().loadScene("Games");
    store().setFloat(trueKey_, 2);
}

void MobileGood::Back() {
    backToMenu();
}

void MobileGood::Levels() {
    backToMenu();
}

void MobileGood::restart(int level) {
    auto* record = find<MobileNew>();
    if (!record) return;
    for (int n = 1; n <= kRestartClearsUpTo; ++n) record->currentMarks[n] = n == level ? 2 : 0;
    // Level n's scene stands at build index n. Time runs again once it is
    // entered: a level that cannot be loaded stays paused under its menu.
    engine().loadScene(level, 1.0f);
}

void MobileGood::StartGame() {
    engine().loadScene(1, 1.0f);
}

void MobileGood::Quit() {
    engine().quit();
}

}  // namespace fh
