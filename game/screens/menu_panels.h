#pragma once
// The main menu's panel switcher: tabs, shop sub-pages, level pages,
// settings and the quit confirmation. Shows and hides objects only.
#include "game/records/upper_layers.h"
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace fh {

class MobileLevele : public Component, public MenuCover {
public:
    static void bind(ClassBinder<MobileLevele>& b);

    ObjRef Shop, OpenShop1, OpenShop2, OpenShop3, OpenShop4;
    ObjRef Levels;
    ObjRef progressPage;  // "My": coins, enemies, stars and the progress meter
    // "ImShop", "ImLevels", "ImMy", "ImHome": tab markers, hidden while their tab is open.
    ObjRef shopMarker, levelsMarker, progressMarker;
    ObjRef Home, homeMarker;
    ObjRef quitPanel;       // "CQuit": the quit confirmation
    ObjRef aboutPanel;      // "mail": about the game
    ObjRef MyGame;          // hidden while a covering panel is open
    ObjRef Players;         // home-page object; hidden by the other tabs and by covering panels
    ObjRef settingsPanel;   // "Sitings"
    ObjRef erasePanel;      // "Format": the confirmation of erasing the progress
    ObjRef moreLevelsPage;  // "murdLevelse": the second level-select page

    void start() override;

    // For the panels of other components that cover the menu: hide Players
    // then MyGame, and show both again (false: an unset reference ended it).
    [[nodiscard]] bool coverMenu() override;
    [[nodiscard]] bool uncoverMenu() override;

    void OpenHome();
    void OpenShop();
    void OpenLevels();
    void Openmurd();
    void OpenMy();
    void SitingsOpen();
    void CSitings();
    void Forrmat();
    void Cformat();
    void meill();
    void Cmail();
    void TFQuit();
    void CQQuit();
    void Quit();

    template <int Page>
    void openShopPage();

private:
    // The tab page Settings was opened over; closing Settings reopens it.
    ObjRef MobileLevele::*settingsOver_ = nullptr;

    // A panel opened by another start call before this one (the welcome)
    // keeps Players covered: the result must not depend on start order.
    bool coveredBeforeStart_ = false;
};

}  // namespace fh
