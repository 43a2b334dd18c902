// The main menu's level buttons (content/scenes/Games.json): a level whose
// scene is not built yet must look unavailable, with a "soon" mark a player
// can read, every button after the first carries a lock, and every button
// shows its level's marks.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "content_scene.h"
#include "game/screens/level_button_state.h"
#include "platform/ui/widgets.h"

namespace fh::test {
namespace {

namespace fs = std::filesystem;

struct LevelButton {
    std::string button, scene;
};

// Levels 1 to 24 are "Levele1".."Levele24"; the two further levels follow.
std::vector<LevelButton> levelButtons() {
    std::vector<LevelButton> out;
    for (int n = 1; n <= 24; ++n)
        out.push_back({"Level" + std::to_string(n), "Levele" + std::to_string(n)});
    out.push_back({"LevelNoEnd", "noEnd"});
    out.push_back({"LevelTime", "Time"});
    return out;
}

class contentLevelButtons : public ContentScene {
protected:
    contentLevelButtons() { EXPECT_TRUE(load("Games")) << error(); }
};

TEST_F(contentLevelButtons, UnbuiltLevelsLookUnavailableWithAReadableSoonMark) {
    // Once every level is built this checks nothing: the last soon mark goes
    // with the last level, and the built-levels test below holds.
    for (const LevelButton& b : levelButtons()) {
        ASSERT_NE(object(b.button), nullptr) << b.button;
        if (fs::exists(contentDir() / "scenes" / (b.scene + ".json"))) continue;
        SceneObject* soon = object(b.button + "Soon");
        ASSERT_NE(soon, nullptr) << b.button << " has no soon mark";
        EXPECT_EQ(soon->parent(), object(b.button)) << b.button;
        EXPECT_TRUE(soon->shownSelf()) << b.button;
        // A veil over the whole button...
        auto* veil = soon->get<Image>();
        ASSERT_NE(veil, nullptr) << b.button;
        EXPECT_GE(veil->color.a, 0.3f) << b.button;
        EXPECT_EQ(soon->get<UiRect>()->size, object(b.button)->get<UiRect>()->size) << b.button;
        // ...and light text on a dark pill, large enough to read on a phone.
        SceneObject* text = object(b.button + "SoonText");
        ASSERT_NE(text, nullptr) << b.button;
        EXPECT_EQ(text->parent(), soon) << b.button;
        auto* label = text->get<Label>();
        ASSERT_NE(label, nullptr) << b.button;
        EXPECT_EQ(label->text, "soon");
        EXPECT_GE(label->size, 28) << b.button;
        EXPECT_GE(std::min({label->color.r, label->color.g, label->color.b}), 0.4f) << b.button;
        auto* pill = text->get<Image>();
        ASSERT_NE(pill, nullptr) << b.button;
        EXPECT_LE(std::max({pill->color.r, pill->color.g, pill->color.b}), 0.25f) << b.button;
        EXPECT_GE(pill->color.a, 0.8f) << b.button;
    }
}

TEST_F(contentLevelButtons, BuiltLevelsAreEnteredByTheirButtons) {
    // Each level button calls the level-select operation of its level; a
    // built level has no soon mark any more.
    const std::vector<LevelButton> buttons = levelButtons();
    for (size_t i = 0; i < buttons.size(); ++i) {
        const LevelButton& b = buttons[i];
        if (!fs::exists(contentDir() / "scenes" / (b.scene + ".json"))) continue;
        auto* button = object(b.button) ? object(b.button)->get<Button>() : nullptr;
        ASSERT_NE(button, nullptr) << b.button;
        ASSERT_EQ(button->onClick.size(), 1u) << b.button;
        EXPECT_EQ(button->onClick[0].targetClass, "MobileNew") << b.button;
        EXPECT_EQ(button->onClick[0].op, "b" + std::to_string(i + 1)) << b.button;
        EXPECT_EQ(object(b.button + "Soon"), nullptr)
            << b.button << " is built but still marked soon";
    }
}

TEST_F(contentLevelButtons, EveryButtonShowsItsLevelsMarks) {
    // One state per level, in level order, on an object that is always live;
    // its lock and cleared badge are those of the level's own button.
    SceneObject* states = object("LevelStates");
    ASSERT_NE(states, nullptr);
    EXPECT_EQ(states->parent(), nullptr);
    EXPECT_TRUE(states->shownSelf());
    const std::vector<LevelButton> buttons = levelButtons();
    std::vector<LevelButtonState*> found;
    for (auto& c : states->components())
        if (auto* s = dynamic_cast<LevelButtonState*>(c.get())) found.push_back(s);
    ASSERT_EQ(found.size(), buttons.size());
    for (size_t i = 0; i < buttons.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        const LevelButtonState& s = *found[i];
        EXPECT_EQ(s.level, n);
        SceneObject* button = object(buttons[i].button);
        ASSERT_TRUE(s.cleared) << n;
        EXPECT_EQ(s.cleared->parent(), button) << n;
        EXPECT_FALSE(s.cleared->shownSelf()) << n;
        if (n == 1 || n > 24) {
            EXPECT_FALSE(s.lock) << n << " is always open";
        } else {
            ASSERT_TRUE(s.lock) << n;
            EXPECT_EQ(s.lock.get(), object("Lock" + std::to_string(n))) << n;
        }
    }
}

TEST_F(contentLevelButtons, EveryButtonAfterTheFirstHasALock) {
    for (int n = 2; n <= 24; ++n) {
        SceneObject* lock = object("Lock" + std::to_string(n));
        ASSERT_NE(lock, nullptr) << n;
        EXPECT_EQ(lock->parent(), object("Level" + std::to_string(n))) << n;
    }
}

}  // namespace
}  // namespace fh::test
