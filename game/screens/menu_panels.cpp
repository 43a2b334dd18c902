/*
 * Switches the main menu's pages, tab markers and panels by table: an operation picks a Switch,
 * and apply shows its first list and then hides its second. Two pieces of state sit beside the
 * tables. settingsOver_ holds the page Settings was opened over, so that closing Settings can
 * reopen it, and opening a tab or shop page forgets it. coveredBeforeStart_ remembers a cover
 * request that came before start, so that start does not show Players again.
 */
#include "game/screens/menu_panels.h"

#include <array>
#include <utility>
#include <vector>

#include "platform/core/engine.h"

namespace fh {

namespace {

using M = MobileLevele;
using Part = ObjRef MobileLevele::*;

// What one operation shows and hides; every other object keeps its state.
struct Switch {
    std::vector<Part> shows, hides;
};

// Page n stands at index n - 1.
const std::array<Part, 4> kShopPages = {&M::OpenShop1, &M::OpenShop2, &M::OpenShop3, &M::OpenShop4};

const Switch kStart{{&M::Home, &M::Players}, {&M::homeMarker}};
// Like kStart but without Players, which the cover has hidden. MyGame is in neither start table,
// so it stays hidden too.
const Switch kStartCovered{{&M::Home}, {&M::homeMarker}};
// The open tab's own marker is the hidden one and the other three are shown; the tables for the
// other tabs follow the same pattern.
const Switch kOpenHome{
    {&M::Home, &M::Players, &M::shopMarker, &M::levelsMarker, &M::progressMarker},
    {&M::homeMarker, &M::Shop, &M::OpenShop1, &M::OpenShop2, &M::OpenShop3, &M::OpenShop4,
     &M::Levels, &M::moreLevelsPage, &M::progressPage, &M::settingsPanel, &M::erasePanel}};
const Switch kOpenShop{{&M::Shop, &M::homeMarker, &M::levelsMarker, &M::progressMarker},
                       {&M::shopMarker, &M::Home, &M::Players, &M::OpenShop1, &M::OpenShop2,
                        &M::OpenShop3, &M::OpenShop4, &M::Levels, &M::moreLevelsPage,
                        &M::progressPage, &M::settingsPanel, &M::erasePanel}};
const Switch kOpenLevels{
    {&M::Levels, &M::homeMarker, &M::shopMarker, &M::progressMarker},
    {&M::levelsMarker, &M::Home, &M::Players, &M::Shop, &M::OpenShop1, &M::OpenShop2, &M::OpenShop3,
     &M::OpenShop4, &M::moreLevelsPage, &M::progressPage, &M::settingsPanel, &M::erasePanel}};
// This page counts as part of the levels tab, so it hides levelsMarker just as kOpenLevels does.
const Switch kOpenmurd{
    {&M::moreLevelsPage, &M::homeMarker, &M::shopMarker, &M::progressMarker},
    {&M::levelsMarker, &M::Home, &M::Players, &M::Shop, &M::OpenShop1, &M::OpenShop2, &M::OpenShop3,
     &M::OpenShop4, &M::Levels, &M::progressPage, &M::settingsPanel, &M::erasePanel}};
const Switch kOpenMy{{&M::progressPage, &M::homeMarker, &M::shopMarker, &M::levelsMarker},
                     {&M::progressMarker, &M::Home, &M::Players, &M::Shop, &M::OpenShop1,
                      &M::OpenShop2, &M::OpenShop3, &M::OpenShop4, &M::Levels, &M::moreLevelsPage,
                      &M::settingsPanel, &M::erasePanel}};
// Settings opens over the tab it was called from: the tab markers keep
// showing that tab, and closing it goes back there (PageReturn below).
const Switch kSitingsOpen{
    {&M::settingsPanel},
    {&M::Home, &M::Shop, &M::OpenShop1, &M::OpenShop2, &M::OpenShop3, &M::OpenShop4, &M::Levels,
     &M::moreLevelsPage, &M::progressPage, &M::erasePanel}};
// Shows nothing itself, because the operation that reopens the noted page does that.
const Switch kCloseSitings{{}, {&M::settingsPanel}};
// The way back to the home page, used when Settings was opened over Home or when no page is noted.
const Switch kCSitings{{&M::Home, &M::Players}, {&M::settingsPanel, &M::homeMarker}};
const Switch kForrmat{{&M::erasePanel}, {&M::settingsPanel}};
const Switch kCformat{{&M::settingsPanel}, {&M::erasePanel}};
// The about panel opens on top of what is there, so nothing is hidden.
const Switch kMeill{{&M::aboutPanel}, {}};
const Switch kCmail{{&M::settingsPanel}, {&M::aboutPanel, &M::quitPanel}};
// Players and MyGame come back with kCQQuit; the erase and settings panels do not, so cancelling
// ends on the home page's objects without them.
const Switch kTFQuit{{&M::quitPanel}, {&M::Players, &M::MyGame, &M::erasePanel, &M::settingsPanel}};
const Switch kCQQuit{{&M::MyGame, &M::Players}, {&M::aboutPanel, &M::quitPanel}};
// Must name the same objects as kUncover, or closing a panel would leave part of the menu hidden.
const Switch kCover{{}, {&M::Players, &M::MyGame}};
const Switch kUncover{{&M::Players, &M::MyGame}, {}};

// A shop sub-page: that page and the home marker shown; the tab pages,
// the other sub-pages and the settings hidden. Players, the other markers
// and the erase panel keep their state.
Switch shopPage(int page) {
    Switch s{{kShopPages[page - 1], &M::homeMarker},
             {&M::shopMarker, &M::Home, &M::Shop, &M::Levels, &M::moreLevelsPage, &M::progressPage,
              &M::settingsPanel}};
    // For page 2, kShopPages[1] is shown and this loop adds pages 1, 3 and 4 to the hidden ones.
    for (int other = 1; other <= 4; ++other)
        if (other != page) s.hides.push_back(kShopPages[other - 1]);
    return s;
}

// The pages Settings can be opened over, and the operation that reopens
// each one when Settings closes.
struct PageReturn {
    Part page;
    void (MobileLevele::*reopen)();
};
// SitingsOpen takes the first entry whose page is shown, so the order matters if several are. A
// new page that Settings can cover needs an entry here, or closing Settings leads to Home.
const std::array<PageReturn, 9> kPageReturns = {{
    {&M::Home, &M::OpenHome},
    {&M::Shop, &M::OpenShop},
    {&M::OpenShop1, &M::openShopPage<1>},
    {&M::OpenShop2, &M::openShopPage<2>},
    {&M::OpenShop3, &M::openShopPage<3>},
    {&M::OpenShop4, &M::openShopPage<4>},
    {&M::Levels, &M::OpenLevels},
    {&M::moreLevelsPage, &M::Openmurd},
    {&M::progressPage, &M::OpenMy},
}};

// Unset references end the operation (the game's rule).
bool apply(MobileLevele& m, const Switch& s) {
    for (Part p : s.shows) {
        // Nothing is rolled back: objects switched before the unset one keep their new state, and
        // the hides are not reached if a show fails.
        if (!(m.*p)) return false;
        (m.*p)->show();
    }
    for (Part p : s.hides) {
        if (!(m.*p)) return false;
        (m.*p)->hide();
    }
    return true;
}

}  // namespace

// The strings are the names the registry knows these members by, and several differ from the C++
// names: "My" is progressPage and "Format" is erasePanel.
void MobileLevele::bind(ClassBinder<MobileLevele>& b) {
    b.field("Shop", &M::Shop);
    b.field("OpenShop1", &M::OpenShop1);
    b.field("OpenShop2", &M::OpenShop2);
    b.field("OpenShop3", &M::OpenShop3);
    b.field("OpenShop4", &M::OpenShop4);
    b.field("Levels", &M::Levels);
    b.field("My", &M::progressPage);
    b.field("ImShop", &M::shopMarker);
    b.field("ImLevels", &M::levelsMarker);
    b.field("ImMy", &M::progressMarker);
    b.field("Home", &M::Home);
    b.field("ImHome", &M::homeMarker);
    b.field("CQuit", &M::quitPanel);
    b.field("mail", &M::aboutPanel);
    b.field("MyGame", &M::MyGame);
    b.field("Players", &M::Players);
    b.field("Sitings", &M::settingsPanel);
    b.field("Format", &M::erasePanel);
    b.field("murdLevelse", &M::moreLevelsPage);
    b.op("OpenHome", &M::OpenHome);
    b.op("OpenShop", &M::OpenShop);
    // The doubled digit keeps the operations apart from the fields "OpenShop1" to "OpenShop4".
    b.op("OpenShop11", &M::openShopPage<1>);
    b.op("OpenShop22", &M::openShopPage<2>);
    b.op("OpenShop33", &M::openShopPage<3>);
    b.op("OpenShop44", &M::openShopPage<4>);
    b.op("OpenLevels", &M::OpenLevels);
    b.op("Openmurd", &M::Openmurd);
    b.op("OpenMy", &M::OpenMy);
    b.op("SitingsOpen", &M::SitingsOpen);
    b.op("CSitings", &M::CSitings);
    b.op("Forrmat", &M::Forrmat);
    b.op("Cformat", &M::Cformat);
    b.op("meill", &M::meill);
    b.op("Cmail", &M::Cmail);
    b.op("TFQuit", &M::TFQuit);
    b.op("CQQuit", &M::CQQuit);
    b.op("Quit", &M::Quit);
}

void MobileLevele::start() {
    (void)apply(*this, coveredBeforeStart_ ? kStartCovered : kStart);
}

bool MobileLevele::coverMenu() {
    // Needed only before start, which would otherwise apply kStart and show Players over the
    // cover. Later covers just hide the two objects.
    if (!started()) coveredBeforeStart_ = true;
    return apply(*this, kCover);
}
bool MobileLevele::uncoverMenu() {
    // A cover closed before start must not count any more, so that start then applies the full
    // kStart.
    coveredBeforeStart_ = false;
    return apply(*this, kUncover);
}

// Page must be 1 to 4, as it indexes kShopPages. Each instantiation builds its table once, on its
// first call, and keeps it.
template <int Page>
void MobileLevele::openShopPage() {
    static const Switch kPage = shopPage(Page);
    settingsOver_ = nullptr;
    (void)apply(*this, kPage);
}

void MobileLevele::OpenHome() {
    // Going to a tab leaves Settings for good; a page still noted here could be reopened by a
    // later CSitings.
    settingsOver_ = nullptr;
    (void)apply(*this, kOpenHome);
}
void MobileLevele::OpenShop() {
    settingsOver_ = nullptr;
    (void)apply(*this, kOpenShop);
}
void MobileLevele::OpenLevels() {
    settingsOver_ = nullptr;
    (void)apply(*this, kOpenLevels);
}
void MobileLevele::Openmurd() {
    settingsOver_ = nullptr;
    (void)apply(*this, kOpenmurd);
}
void MobileLevele::OpenMy() {
    settingsOver_ = nullptr;
    (void)apply(*this, kOpenMy);
}
void MobileLevele::SitingsOpen() {
    // Opened again from within Settings (no page shown): keep the page.
    for (const PageReturn& r : kPageReturns)
        if (this->*r.page && (this->*r.page)->shownSelf()) {
            // Noted before kSitingsOpen is applied, since that hides these pages and the search
            // would then find none.
            settingsOver_ = r.page;
            break;
        }
    (void)apply(*this, kSitingsOpen);
}
void MobileLevele::CSitings() {
    // Taking the page also clears it, so a second close without a new opening goes to the home
    // page. A null page matches no entry below.
    ObjRef M::*page = std::exchange(settingsOver_, nullptr);
    for (const PageReturn& r : kPageReturns)
        if (r.page == page && page != &M::Home) {
            // Opened over shop page 2, this hides the settings panel and calls openShopPage<2>,
            // which sets the markers and pages afresh. If the panel is unset, no page is reopened.
            // Home is left out because kCSitings shows it together with Players.
            if (apply(*this, kCloseSitings)) (this->*r.reopen)();
            return;
        }
    (void)apply(*this, kCSitings);
}
void MobileLevele::Forrmat() {
    (void)apply(*this, kForrmat);
}
void MobileLevele::Cformat() {
    (void)apply(*this, kCformat);
}
void MobileLevele::meill() {
    (void)apply(*this, kMeill);
}
// Also hides the quit panel, and always lands on the settings panel.
void MobileLevele::Cmail() {
    (void)apply(*this, kCmail);
}
void MobileLevele::TFQuit() {
    (void)apply(*this, kTFQuit);
}
void MobileLevele::CQQuit() {
    (void)apply(*this, kCQQuit);
}
// TFQuit only opens the quit panel; this is the operation that ends the game.
void MobileLevele::Quit() {
    engine().quit();
}

}  // namespace fh
