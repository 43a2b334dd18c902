// Where the menu's and the levels' controls sit, measured as the screen
// draws them (controlRect, and label text measured in the game's font): a
// button's text keeps clear of its ends, a card's contents stay inside its
// frame, the hero shop fits a 4:3 screen, the end panels centre their rows
// and the touch buttons stand out from any background.
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "content_scene.h"
#include "game/level/hurt_feedback.h"
#include "game/screens/switch_light.h"
#include "game/screens/upgrade_light.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets.h"

namespace fh::test {
namespace {

constexpr ScreenSize kWide{1920, 1080};    // 16:9, one screen pixel per reference pixel
constexpr ScreenSize kTablet{1440, 1080};  // 4:3

// Text width in reference pixels, as the renderer asks the font for it.
class TextMeasure {
public:
    TextMeasure() {
        if (TTF_WasInit() == 0 && TTF_Init() != 0) return;
        ok_ = true;
    }
    int width(const Label& label) {
        int px = static_cast<int>(std::lround(label.size));
        auto& font = fonts_[px];
        if (!font) font = TTF_OpenFont(FH_FONT_FILE, px);
        int w = 0, h = 0;
        if (!font || TTF_SizeUTF8(font, label.text.c_str(), &w, &h) != 0) return -1;
        return w;
    }
    ~TextMeasure() {
        for (auto& [px, f] : fonts_)
            if (f) TTF_CloseFont(f);
    }
    bool ok() const { return ok_; }

private:
    bool ok_ = false;
    std::map<int, TTF_Font*> fonts_;
};

// A control's box; for a label, the box of its text (centred or aligned).
ScreenRect box(const SceneObject& o, ScreenSize screen, TextMeasure& m) {
    ScreenRect r = controlRect(o, screen);
    if (auto* label = o.get<Label>(); label && !o.get<Image>()) {
        float w = static_cast<float>(m.width(*label));
        float h = label->size;
        float x = label->align == "left"    ? r.x
                  : label->align == "right" ? r.x + r.w - w
                                            : r.cx() - w / 2;
        return {x, r.cy() - h / 2, w, h};
    }
    return r;
}

bool inside(const ScreenRect& in, const ScreenRect& out, float margin) {
    return in.x >= out.x + margin && in.y >= out.y + margin &&
           in.x + in.w <= out.x + out.w - margin && in.y + in.h <= out.y + out.h - margin;
}

bool overlap(const ScreenRect& a, const ScreenRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

void eachDescendant(const SceneObject& o, const std::function<void(const SceneObject&)>& f) {
    for (SceneObject* c : o.children()) {
        f(*c);
        eachDescendant(*c, f);
    }
}

// Every level scene the game has so far, "Levele1" first.
std::vector<std::string> levelScenes() {
    std::vector<std::string> out;
    for (int n = 1; n <= 24; ++n) {
        std::string name = "Levele" + std::to_string(n);
        if (std::filesystem::exists(contentDir() / "scenes" / (name + ".json")))
            out.push_back(name);
    }
    return out;
}

class contentLayout : public ContentScene {
protected:
    TextMeasure measure;
    ScreenRect rect(const std::string& name, ScreenSize s = kWide) {
        return box(*object(name), s, measure);
    }
};

const char* const kHeroCards[] = {"MharbCard", "NijaCard", "NijaPlseCard", "BntCard", "NijaOffer"};
const char* const kUpgradeCards[] = {"UpgradeMharb", "UpgradeNija", "UpgradeNijaP", "UpgradeBnt"};

TEST_F(contentLayout, ShopCardsHoldTheirContentsAndButtonsTheirText) {
    ASSERT_TRUE(measure.ok());
    ASSERT_TRUE(load("Games")) << error();
    std::vector<std::string> cards(std::begin(kHeroCards), std::end(kHeroCards));
    cards.insert(cards.end(), std::begin(kUpgradeCards), std::end(kUpgradeCards));
    for (const std::string& card : cards) {
        SceneObject* c = object(card);
        ASSERT_NE(c, nullptr) << card;
        // The wooden frame is about 16 reference pixels wide.
        ScreenRect frame = rect(card);
        eachDescendant(*c, [&](const SceneObject& o) {
            EXPECT_TRUE(inside(box(o, kWide, measure), frame, 14))
                << o.name() << " sticks out of " << card;
            auto* button = o.get<Button>();
            if (!button) return;
            // Text on a button keeps clear of its rounded ends.
            ScreenRect face = controlRect(o, kWide);
            for (SceneObject* t : o.children()) {
                if (!t->get<Label>()) continue;
                ScreenRect text = box(*t, kWide, measure);
                EXPECT_TRUE(inside(text, face, 0) && text.w + 2 * 22 <= face.w)
                    << t->name() << " crowds its button";
            }
        });
    }
    // The offer's note does not cover its portrait.
    EXPECT_FALSE(overlap(rect("OfferNote"), rect("OfferPortrait")));
}

// An upgrade card shows one Buy button until the upgrade is bought, then the
// On / Off pair: each sits in the middle of its card, not where the other was.
TEST_F(contentLayout, UpgradeCardsCentreTheirBuyButtonAndTheirOnOffPair) {
    ASSERT_TRUE(load("Games")) << error();
    for (const std::string card : kUpgradeCards) {
        std::string hero = card.substr(std::string("Upgrade").size());
        float middle = rect(card).cx();
        ASSERT_NE(object("Upgrade" + hero + "Buy"), nullptr) << card << " has no lone Buy button";
        EXPECT_NEAR(rect("Upgrade" + hero + "Buy").cx(), middle, 2) << card << ": Buy sits aside";
        SceneObject* pair = object("UpB" + hero + "True");
        ASSERT_NE(pair, nullptr) << card;
        float left = 1e9f, right = -1e9f;
        int buttons = 0;
        for (SceneObject* c : pair->children())
            if (c->get<Button>()) {
                ++buttons;
                ScreenRect r = controlRect(*c, kWide);
                left = std::min(left, r.x);
                right = std::max(right, r.x + r.w);
            }
        EXPECT_EQ(buttons, 2) << card;
        EXPECT_NEAR((left + right) / 2, middle, 2) << card << ": On / Off sit aside";
    }
}

// Once bought, the card lights the button of the state the upgrade is in.
TEST_F(contentLayout, UpgradeCardsLightWhetherTheUpgradeIsOn) {
    ASSERT_TRUE(load("Games")) << error();
    float PayStrong::*const inUse[] = {&PayStrong::mharbInUse, &PayStrong::nijaInUse,
                                       &PayStrong::nijaPlseInUse, &PayStrong::bntInUse};
    for (int h = 0; h < 4; ++h) {
        auto* light = object(kUpgradeCards[h])->get<UpgradeLight>();
        ASSERT_NE(light, nullptr) << kUpgradeCards[h] << " does not show whether it is on";
        ASSERT_TRUE(light->record && light->onChoice && light->offChoice) << kUpgradeCards[h];
        auto lit = [&](const ObjRef& o) { return o->get<Image>()->color.r == light->litColor.r; };
        for (float flag : {2.0f, 0.0f}) {
            light->record.get()->*inUse[h] = flag;
            light->tick();
            EXPECT_EQ(lit(light->onChoice), flag == 2) << kUpgradeCards[h] << " in use " << flag;
            EXPECT_EQ(lit(light->offChoice), flag != 2) << kUpgradeCards[h] << " in use " << flag;
        }
    }
}

TEST_F(contentLayout, HeroShopFitsA4To3Screen) {
    ASSERT_TRUE(load("Games")) << error();
    ScreenRect screen{0, 0, kTablet.w, kTablet.h};
    for (const char* card : kHeroCards)
        EXPECT_TRUE(inside(rect(card, kTablet), screen, 40))
            << card << " reaches the edge of a 4:3 screen";
    for (const char* card : kUpgradeCards)
        EXPECT_TRUE(inside(rect(card, kTablet), screen, 40)) << card;
}

TEST_F(contentLayout, EndPanelsCentreTheirButtonsAndTheTreasureNote) {
    for (const std::string& level : levelScenes()) {
        ASSERT_TRUE(load(level)) << level << ": " << error();
        SceneObject* panel = object("Hud/EndPanel");
        ASSERT_NE(panel, nullptr) << level;
        ScreenRect p = controlRect(*panel, kWide);
        // The row of buttons: no gap left where a button is missing.
        float left = 1e9f, right = -1e9f;
        for (SceneObject* c : panel->children())
            if (c->shownSelf() && c->get<Button>()) {
                ScreenRect r = controlRect(*c, kWide);
                left = std::min(left, r.x);
                right = std::max(right, r.x + r.w);
            }
        EXPECT_NEAR((left + right) / 2, p.cx(), 12) << level << ": the buttons sit off centre";
        EXPECT_NEAR(rect("ChestCoins").cx(), p.cx(), 12) << level << ": Treasure found! sits aside";
    }
}

TEST_F(contentLayout, TouchButtonsHaveADarkBackdrop) {
    for (const std::string& level : levelScenes()) {
        ASSERT_TRUE(load(level)) << level << ": " << error();
        SceneObject* play = object("Hud/PlayPanel");
        ASSERT_NE(play, nullptr) << level;
        int buttons = 0;
        for (SceneObject* c : play->children()) {
            auto* image = c->get<Image>();
            if (!c->get<Button>() || !image) continue;
            ++buttons;
            float light = std::max({image->color.r, image->color.g, image->color.b});
            EXPECT_LE(light, 0.2f) << level << " " << c->name();
            EXPECT_GE(image->color.a, 0.7f) << level << " " << c->name() << " is see-through";
        }
        EXPECT_GE(buttons, 6) << level;
    }
}

// What every level must carry for its player: the hurt feedback on each
// hero, the lights of the pause menu's sound switches, and the back key on
// the panels that open over play.
TEST_F(contentLayout, EveryLevelShowsHitsSwitchStatesAndClosesItsPanelsByBackKey) {
    for (const std::string& level : levelScenes()) {
        ASSERT_TRUE(load(level)) << level << ": " << error();
        for (const char* hero : {"Mharb", "Nija", "NijaPlse", "Bnt"}) {
            SceneObject* h = object(hero);
            ASSERT_NE(h, nullptr) << level << " " << hero;
            auto* feedback = h->get<HurtFeedback>();
            ASSERT_NE(feedback, nullptr) << level << " " << hero << " shows no hit";
            EXPECT_TRUE(feedback->sound && feedback->bar) << level << " " << hero;
        }
        int lights = 0;
        for (SceneObject* o : engine->scene()->objects())
            if (auto* light = o->get<SwitchLight>()) {
                ++lights;
                EXPECT_TRUE(light->source && light->onChoice && light->offChoice) << level;
            }
        EXPECT_GE(lights, 1) << level << ": the sound switches show no state";
        for (const char* panel : {"SettingsClose", "HelpClose", "PotionClose"}) {
            SceneObject* close = object(panel);
            ASSERT_NE(close, nullptr) << level << " " << panel;
            EXPECT_TRUE(close->get<Button>()->backKey) << level << " " << panel;
        }
    }
}

}  // namespace
}  // namespace fh::test
