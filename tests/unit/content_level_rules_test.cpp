// The rules that depend on the level, checked on the objects of each built
// level scene (content/LEVELS.md has the table): the gates, the restarts,
// the end panel, the goal's level-cleared operation, the camera and how far
// the level runs for the camera's bounds, and level 8's spring and hint.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "content_scene.h"
#include "game/level/enemy_health.h"
#include "game/level/hero_move.h"
#include "game/level/timed_spikes.h"
#include "game/screens/in_level_controls.h"
#include "platform/animation/event_relay.h"
#include "platform/physics/body.h"
#include "platform/render/drawables.h"
#include "platform/tilemap/tile_map.h"
#include "platform/ui/widgets.h"

namespace fh::test {
namespace {

namespace fs = std::filesystem;

struct LevelRules {
    int n;
    std::vector<std::string> gates;  // components the scene must hold
    float lastX;  // the flag and the end wall stand left of this: the camera's bound + 8 (the
                  // screen's half width)
    // How far right some hero's camera goes: its highest bound, or no bound (it follows
    // freely, here or from a gate on, and the walls at the ends of the floor stop it).
    float cameraBound = 42.12275f;
};

constexpr float kFree = 1e9;

// Clamp 42.12 for some hero kind: the screen ends near x = 50; clamp 72: near 80.
const std::vector<LevelRules> kLevels = {
    {1, {"Box1"}, 50},
    {2, {"Box2"}, 50},
    {3, {"Box3"}, 50},
    {4, {"Box4"}, 50},
    {5, {"Box5"}, 50},
    {6, {"Box6"}, 50},
    {7, {"Box7"}, 50},
    {8, {"Sc", "Box8"}, 80, 72},
    {9, {"Box9"}, 80, kFree},
    {10, {"Box10"}, 50, kFree},
    {11, {"Box11"}, 1e9, kFree},
    {12, {"Box12"}, 50, kFree},
    // From their gates on (level 12's mark) the camera follows freely too.
    {13, {"Box13"}, 50, kFree},
    {14, {"Box14"}, 50, kFree},
    {15, {"Box15"}, 50, kFree},
    {16, {"Box16"}, 50, kFree},
    {17, {}, 50},
    {18, {}, 50},
    {19, {"Box19", "A19", "G19", "M19"}, 50, kFree},
    // Level 20 ends through its second talk: its flag stands out of reach in the end wall.
    // Its camera follows freely only from the door to the gate just inside (the default
    // bound holds in the hall).
    {20,
     {"Box20", "Box2020", "TextIdle", "TextIdli", "IdilAttack", "HehlthIdle", "Camt", "HeroMark"},
     1e9},
};

bool built(int n) {
    return fs::exists(contentDir() / "scenes" / ("Levele" + std::to_string(n) + ".json"));
}

std::vector<std::string> ops(const std::vector<Binding>& list) {
    std::vector<std::string> out;
    for (auto& b : list) out.push_back(b.targetClass + "." + b.op);
    return out;
}

class LevelScene : public ContentScene {
protected:
    const std::vector<Binding>& clicks(const std::string& path) {
        SceneObject* o = object(path);
        EXPECT_NE(o, nullptr) << path;
        static const std::vector<Binding> none;
        auto* b = o ? o->get<Button>() : nullptr;
        return b ? b->onClick : none;
    }
    Component* first(const std::string& cls) {
        const ClassInfo* info = registry.find(cls);
        return info ? engine->scene()->findFirst(*info) : nullptr;
    }
    // The map's ground and walls reach past everything the camera shows.
    void expectTheMapUnderTheCamera(float cameraBound);
    // The flag and every button of the end panel mark the level cleared
    // first; "Next level" leads on while there is a next level (after 24,
    // level 25: the arena "noEnd"), else to the menu.
    void expectEndPanelClears(int n, const std::string& restart) {
        std::string cleared = "MobileNew.B" + std::to_string(n) + "bt";
        const bool hasNext = n + 1 == 25 || built(n + 1);
        std::string next = hasNext ? "MobileNew.b" + std::to_string(n + 1) : "MobileGood.Back";
        EXPECT_EQ(ops(clicks("Hud/EndPanel/NextButton")),
                  (std::vector<std::string>{cleared, next}));
        SceneObject* text = object("Hud/EndPanel/NextButton/NextButtonText");
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->get<Label>()->textKey.key, hasNext ? "hud.next_level" : "common.main_menu");
        EXPECT_EQ(ops(clicks("Hud/EndPanel/EndRestart")),
                  (std::vector<std::string>{cleared, restart}));
        EXPECT_EQ(ops(clicks("Hud/EndPanel/EndMenu")),
                  (std::vector<std::string>{cleared, "MobileGood.Back"}));
        auto* relay = object("Goal")->get<EventRelay>();
        ASSERT_NE(relay, nullptr);
        EXPECT_EQ(ops(relay->onRelay), (std::vector<std::string>{cleared}));
    }
};

class contentLevelRules : public LevelScene, public ::testing::WithParamInterface<LevelRules> {};

TEST_P(contentLevelRules, TheLevelsRulesSitOnItsObjects) {
    const LevelRules& l = GetParam();
    if (!built(l.n)) GTEST_SKIP() << "Levele" << l.n << " is not built yet";
    std::string n = std::to_string(l.n);
    ASSERT_TRUE(load("Levele" + n)) << error();

    for (auto& gate : l.gates) EXPECT_NE(first(gate), nullptr) << "no " << gate;
    EXPECT_NE(first("tslsk"), nullptr);

    // Restarts reload the same level: by build index up to 11, through level
    // select after that.
    std::string restart = l.n <= 11 ? "MobileGood.Restart" + n : "MobileNew.b" + n;
    for (const char* path : {"Hud/PauseMenu/RestartButton", "Hud/GameOver/GameOverRestart"})
        EXPECT_EQ(ops(clicks(path)), (std::vector<std::string>{restart})) << path;

    expectEndPanelClears(l.n, restart);

    // The camera keeps its height (level 11 moves it by zones); the flag
    // stands where every hero's camera still shows it.
    if (l.n != 11) {
        EXPECT_FLOAT_EQ(object("Camera")->position().y, 0.75f);
    }
    EXPECT_LT(object("Goal")->position().x + 1, l.lastX);
}

// The solid cells of a level's map, placed where its Level object puts them.
struct PlacedMap {
    float left = 0, bottom = 0;
    int width = 0, height = 0;
    std::vector<int> cells;  // row 0 is the top
    bool solid(float x, float y) const {
        int c = static_cast<int>(std::floor(x - left));
        int r = height - 1 - static_cast<int>(std::floor(y - bottom));
        return c >= 0 && c < width && r >= 0 && r < height && cells[r * width + c] != 0;
    }
};

// The camera shows its height of the world (9 units in most levels): 8
// units to each side of the hero on a 16:9 screen, 10 on the widest phones
// (20:9). Where the camera may go there must be ground and walls under the
// picture, not the sky below the backdrop. It goes as far as the hero walks
// (to the walls at both ends of the floor) or to its bound.
void LevelScene::expectTheMapUnderTheCamera(float cameraBound) {
    constexpr float kWidestScreen = 20.0f / 9, kLowBound = -0.0036f;
    SceneObject* level = object("Level");
    ASSERT_NE(level, nullptr);
    auto* tiles = level->get<TileMap>();
    ASSERT_NE(tiles, nullptr);
    std::ifstream in(contentDir() / "maps" / tiles->map);
    auto file = nlohmann::json::parse(in);
    PlacedMap map{level->position().x, level->position().y, file["width"], file["height"],
                  file["layers"][0]["data"].get<std::vector<int>>()};

    SceneObject* hero = object("Mharb");
    SceneObject* goal = object("Goal");
    SceneObject* camera = object("Camera");
    ASSERT_TRUE(hero && goal && camera);
    const float halfScreen = camera->get<Camera>()->height / 2 * kWidestScreen;
    float startRow = hero->position().y + 0.5f, goalRow = goal->position().y + 0.5f;
    float leftFace = std::floor(hero->position().x);
    while (leftFace > map.left && !map.solid(leftFace - 0.5f, startRow)) leftFace -= 1;
    float rightFace = std::floor(goal->position().x) + 1;
    while (rightFace < map.left + map.width && !map.solid(rightFace + 0.5f, goalRow))
        rightFace += 1;

    float lowest = cameraBound == kFree ? leftFace : std::max(leftFace, kLowBound);
    float highest = std::min(rightFace, cameraBound);
    EXPECT_LE(map.left, lowest - halfScreen) << "the wall at " << leftFace;
    EXPECT_GE(map.left + map.width, highest + halfScreen) << "the wall at " << rightFace;
}

TEST_P(contentLevelRules, TheMapIsDrawnWhereverTheCameraLooks) {
    const LevelRules& l = GetParam();
    if (!built(l.n)) GTEST_SKIP() << "Levele" << l.n << " is not built yet";
    ASSERT_TRUE(load("Levele" + std::to_string(l.n))) << error();
    expectTheMapUnderTheCamera(l.cameraBound);
}

INSTANTIATE_TEST_SUITE_P(Levels, contentLevelRules, ::testing::ValuesIn(kLevels),
                         [](const auto& info) { return "level" + std::to_string(info.param.n); });

// Past the adversary every hero's camera stops at the usual bound.
TEST_F(LevelScene, TheLateLevelsMapsAreDrawnWhereverTheCameraLooks) {
    for (int n : {21, 22, 23, 24}) {
        SCOPED_TRACE("level " + std::to_string(n));
        ASSERT_TRUE(load("Levele" + std::to_string(n))) << error();
        expectTheMapUnderTheCamera(42.12275f);
    }
}

// A sign stands above the hero's head: its lower edge at least 3.2 units over
// the floor under its whole board, so a hero running or stepping up beneath
// it is not drawn through it. A sign on a wall or a roof (its board over the
// tiles) is a plaque and stands where it is.
TEST_F(LevelScene, SignsStandAboveTheHerosHead) {
    constexpr float kBoardHalfWidth = 2.15f, kBoardHalfHeight = 0.6f, kHeadRoom = 3.2f;
    for (int n : {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18, 19, 21, 22, 23, 24}) {
        ASSERT_TRUE(load("Levele" + std::to_string(n))) << error();
        SceneObject* level = object("Level");
        std::ifstream in(contentDir() / "maps" / level->get<TileMap>()->map);
        auto file = nlohmann::json::parse(in);
        PlacedMap map{level->position().x, level->position().y, file["width"], file["height"],
                      file["layers"][0]["data"].get<std::vector<int>>()};
        for (SceneObject* sign : object("Signs")->children()) {
            float x = sign->position().x, low = sign->position().y - kBoardHalfHeight;
            bool plaque = false;
            float floor = map.bottom;
            for (float dx = -kBoardHalfWidth; dx <= kBoardHalfWidth; dx += 0.1f) {
                for (float dy = 0.01f; dy < 2 * kBoardHalfHeight; dy += 0.1f)
                    plaque |= map.solid(x + dx, low + dy);
                float y = low;
                while (y > map.bottom && !map.solid(x + dx, y)) y -= 0.05f;
                if (y > map.bottom)
                    floor = std::max(floor, std::floor(y - map.bottom) + 1 + map.bottom);
            }
            if (plaque) continue;
            EXPECT_GE(low - floor, kHeadRoom - 0.01f)
                << "level " << n << ": " << sign->name() << " stands " << low - floor
                << " over the floor under it";
        }
    }
}

// Timed spikes sink under the tiles between their beats; their slot stays
// drawn over the floor, so a row is seen where it waits.
TEST_F(LevelScene, SunkTimedSpikesStillShowTheirRow) {
    const ClassInfo* spikesClass = registry.find("TimedSpikes");
    ASSERT_NE(spikesClass, nullptr);
    int rows = 0;
    for (int n : {14, 22}) {
        if (!built(n)) continue;
        ASSERT_TRUE(load("Levele" + std::to_string(n))) << error();
        auto* tiles = object("Level")->get<TileMap>();
        ASSERT_NE(tiles, nullptr);
        for (SceneObject* o : engine->scene()->objects()) {
            auto* spikes = o->get<TimedSpikes>();
            if (!spikes) continue;
            ++rows;
            bool seen = false;
            for (SceneObject* c : o->children()) {
                auto* sprite = c->get<SpriteRenderer>();
                seen |= c != spikes->points.get() && sprite && !sprite->sprite.empty() &&
                        sprite->sortingOrder > tiles->sortingOrder;
            }
            EXPECT_TRUE(seen) << "level " << n << ": " << o->name();
        }
    }
    EXPECT_GT(rows, 0);
}

// In the glow-worm and mossy caves the backdrop's floor band has the colour
// of a lower floor: every fall there is shaded dark down to the screen's
// bottom, across its whole width, so a chasm reads as a drop.
TEST_F(LevelScene, CaveFallsDarkenIntoTheDepth) {
    for (int n : {5, 15}) {
        ASSERT_TRUE(load("Levele" + std::to_string(n))) << error();
        std::vector<SceneObject*> shades;
        for (SceneObject* o : engine->scene()->objects())
            if (auto* r = o->get<SpriteRenderer>(); r && r->sprite == "pit_shade")
                shades.push_back(o);
        int falls = 0;
        for (SceneObject* fall : object("Traps")->children()) {
            if (!fall->name().starts_with("Fall")) continue;
            ++falls;
            float half = fall->get<BoxCollider>()->size.x / 2, x = fall->position().x;
            bool shaded = std::any_of(shades.begin(), shades.end(), [&](SceneObject* o) {
                float w = o->get<SpriteRenderer>()->size.x / 2, at = o->position().x;
                return at - w <= x - half + 0.01f && at + w >= x + half - 0.01f &&
                       o->position().y + o->get<SpriteRenderer>()->size.y / 2 >= -1.25f &&
                       o->position().y - o->get<SpriteRenderer>()->size.y / 2 <= -4.25f;
            });
            EXPECT_TRUE(shaded) << "level " << n << ": " << fall->name();
        }
        EXPECT_GT(falls, 0) << "level " << n;
    }
}

// Levels 21 to 24, past the adversary: restarts through level select, the
// end panel as in every numbered level (24's "Next level" leads to the
// menu, there being no level 25 of its kind), and (the in-level controls
// choosing no hero there) the touch buttons call each hero's own
// movement and sword.
class contentLateLevels : public LevelScene, public ::testing::WithParamInterface<int> {
protected:
    // The camera keeps its height; its view reaches at least 2.25 under the ground (the
    // sunken floors lie 1 under it), and its top clears the highest jump of the
    // highest-jumping hero from the highest platform: no head or sword is cut off.
    void expectViewHoldsTheHighestJump() {
        constexpr float kGravity = 30;
        constexpr float kHeroReach = 1.74f;  // a hero's picture, sword raised, above his feet
        float floorTop = -1.25f, jump = 0;
        for (SceneObject* o : engine->scene()->objects()) {
            if (auto* move = o->get<PlayerMove>()) jump = std::max(jump, move->jumpSpeed);
            auto* body = o->get<Body>();
            auto* box = o->get<BoxCollider>();
            if (body && body->type == "kinematic" && box && !box->isTrigger())
                floorTop = std::max(floorTop, o->position().y + box->offset.y + box->size.y / 2);
        }
        ASSERT_GT(jump, 0);
        SceneObject* cam = object("Camera");
        float half = cam->get<Camera>()->height / 2;
        EXPECT_LE(cam->position().y - half, -1.25f - 2.25f);
        EXPECT_GE(cam->position().y + half, floorTop + jump * jump / (2 * kGravity) + kHeroReach)
            << "highest platform top " << floorTop;
    }
};

TEST_P(contentLateLevels, EndLikeEveryLevelAndDriveTheHeroDirectly) {
    const int n = GetParam();
    const std::string scene = "Levele" + std::to_string(n);
    if (!fs::exists(contentDir() / "scenes" / (scene + ".json")))
        GTEST_SKIP() << scene << " is not built yet";
    ASSERT_TRUE(load(scene)) << error();
    EXPECT_NE(first("tslsk"), nullptr);
    const std::string restart = "MobileNew.b" + std::to_string(n);
    for (const char* path : {"Hud/PauseMenu/RestartButton", "Hud/GameOver/GameOverRestart"})
        EXPECT_EQ(ops(clicks(path)), (std::vector<std::string>{restart})) << path;
    EXPECT_EQ(ops(clicks("Hud/PauseMenu/MenuButton")),
              (std::vector<std::string>{"MobileGood.Back"}));
    expectEndPanelClears(n, restart);
    expectViewHoldsTheHighestJump();

    struct Slot {
        const char* path;
        std::vector<std::string> press, release;
    };
    const std::vector<Slot> slots = {
        {"Hud/PlayPanel/LeftButton", {"PlayerMove.MobileLift"}, {"PlayerMove.MobileStop"}},
        {"Hud/PlayPanel/RightButton", {"PlayerMove.MobileRight"}, {"PlayerMove.MobileStop"}},
        {"Hud/PlayPanel/JumpButton", {"PlayerMove.MobileJump"}, {}},
        {"Hud/PlayPanel/AttackButton", {"Attack.MobileAttack"}, {}},
    };
    auto each = [](const std::vector<std::string>& one) {
        std::vector<std::string> out;
        for (int h = 0; h < 4; ++h) out.insert(out.end(), one.begin(), one.end());
        return out;
    };
    for (const Slot& s : slots) {
        auto* button = object(s.path)->get<Button>();
        ASSERT_NE(button, nullptr) << s.path;
        EXPECT_EQ(ops(button->onPress), each(s.press)) << s.path;
        EXPECT_EQ(ops(button->onRelease), each(s.release)) << s.path;
        std::vector<std::string> heroes;
        for (auto& b : button->onPress) heroes.push_back(b.targetObject);
        EXPECT_EQ(heroes, (std::vector<std::string>{"Mharb", "Nija", "NijaPlse", "Bnt"})) << s.path;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, contentLateLevels, ::testing::Range(21, 25),
                         [](const auto& info) { return "level" + std::to_string(info.param); });

// The arena and the time trial: no level-cleared operation anywhere; the
// retries enter them again through level select; the scene hides the pause
// menu and names the sounds of the mutes, since the controls' start call does
// not run there; the arena's flag stands out of reach, the trial's is its
// finish, behind the gate that marks the level.
class contentOpenLevels : public LevelScene, public ::testing::WithParamInterface<int> {};

TEST_P(contentOpenLevels, TheirRulesSitOnTheirObjects) {
    int n = GetParam();
    ASSERT_TRUE(load(n == 25 ? "noEnd" : "Time")) << error();
    std::string retry = "MobileNew.b" + std::to_string(n);
    for (const char* path : {"Hud/PauseMenu/RestartButton", "Hud/GameOver/GameOverRestart"})
        EXPECT_EQ(ops(clicks(path)), (std::vector<std::string>{retry})) << path;
    EXPECT_TRUE(object("Goal")->get<EventRelay>()->onRelay.empty());
    EXPECT_FALSE(object("Hud/PauseMenu")->shownSelf());
    auto* controls = static_cast<MobileGood*>(first("MobileGood"));
    ASSERT_NE(controls, nullptr);
    EXPECT_TRUE(controls->backgroundSound);
    EXPECT_TRUE(controls->effectsSound);
    EXPECT_NE(first("tslsk"), nullptr);
    if (n == 25) {
        EXPECT_GT(object("Goal")->position().x, 40.0f);  // far outside the walls at 23
        EXPECT_NE(first("Reserve"), nullptr);
        EXPECT_NE(first("BeatenCount"), nullptr);
        // A few guards that all come back after their deaths: the file never ends.
        const auto& guards = object("Guards")->children();
        EXPECT_GE(guards.size(), 4u);
        EXPECT_LE(guards.size(), 10u);
        for (SceneObject* guard : guards) {
            auto* health = guard->get<EnemyHealth>();
            ASSERT_NE(health, nullptr) << guard->name();
            EXPECT_TRUE(health->back) << guard->name();
        }
    } else {
        EXPECT_NE(first("Box26"), nullptr);
        EXPECT_NE(first("RaceClock"), nullptr);
        EXPECT_LT(object("Goal")->position().x + 1, 50.0f);  // Bnt's camera stops at 42
        EXPECT_EQ(ops(clicks("Hud/EndPanel/NextButton")),
                  (std::vector<std::string>{"MobileGood.Back"}));
        EXPECT_EQ(ops(clicks("Hud/EndPanel/EndRestart")), (std::vector<std::string>{retry}));
        EXPECT_EQ(ops(clicks("Hud/EndPanel/EndMenu")),
                  (std::vector<std::string>{"MobileGood.Back"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, contentOpenLevels, ::testing::Values(25, 26),
                         [](const auto& info) { return "level" + std::to_string(info.param); });

class contentLevel8 : public LevelScene {};

TEST_F(contentLevel8, TheSpringShowsItsNoteHealsToAFullBarAndEveryHeroCarriesTheHint) {
    if (!built(8)) GTEST_SKIP();
    ASSERT_TRUE(load("Levele8")) << error();
    SceneObject* spring = object("Spring");
    ASSERT_NE(spring, nullptr);
    const FieldInfo* text = registry.find("Box8")->field("Text");
    Component* box8 = first("Box8");
    ASSERT_NE(box8, nullptr);
    EXPECT_EQ(text->ref<ObjRef>(*box8).get(), object("Hud/SpringNote"));
    // The spring heals up to a full bar, so the number beside it reads 100.
    EXPECT_EQ(registry.find("Box8")->field("healTo")->ref<float>(*box8), 100.0f);
    EXPECT_FALSE(object("Hud/SpringNote")->shownSelf());
    for (const char* hero :
         {"PlayerHealth", "PlayerNijaHealth", "PlayerNijaPlseHealth", "PlayerBntHealth"}) {
        const ClassInfo* cls = registry.find(hero);
        Component* health = nullptr;
        for (SceneObject* o : engine->scene()->objects())
            for (auto& c : o->components())
                if (&c->classInfo() == cls) health = c.get();
        ASSERT_NE(health, nullptr) << hero;
        EXPECT_EQ(cls->field("text")->ref<ObjRef>(*health).get(), object("Hud/Hint")) << hero;
    }
    EXPECT_FALSE(object("Hud/Hint")->shownSelf());
}

class contentLevel20 : public LevelScene {};

TEST_F(contentLevel20, EveryHerosSwordCarriesTheTagTheAdversaryFeels) {
    if (!built(20)) GTEST_SKIP();
    ASSERT_TRUE(load("Levele20")) << error();
    // The adversary takes hits tagged "SordNija" alone; whichever hero plays,
    // the sword its movement shows must carry it.
    for (const char* hero : {"Mharb", "Nija", "NijaPlse", "Bnt"}) {
        SceneObject* o = object(hero);
        ASSERT_NE(o, nullptr) << hero;
        Component* move = nullptr;
        for (auto& c : o->components())
            if (c->classInfo().name == "PlayerMove") move = c.get();
        ASSERT_NE(move, nullptr) << hero;
        for (const char* side : {"RightSord", "LeftSord"}) {
            SceneObject* sword = move->classInfo().field(side)->ref<ObjRef>(*move).get();
            ASSERT_NE(sword, nullptr) << hero << " " << side;
            EXPECT_EQ(sword->tag(), "SordNija") << hero << " " << side;
        }
    }
    // The adversary goes for the mark that follows the live hero.
    Component* attack = first("IdilAttack");
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->classInfo().field("Player")->ref<ObjRef>(*attack).get(), object("HeroMark"));
}

// The end of the second talk shows the boss bar (CamA) again while the beaten
// banner (CamI) stays: the banner, drawn after the bar in the same place and
// at least as big, with an opaque back of its full size, keeps the bar's name
// from showing through its words.
TEST_F(contentLevel20, TheBeatenBannerHidesTheBossBarWhenBothAreShown) {
    if (!built(20)) GTEST_SKIP();
    ASSERT_TRUE(load("Levele20")) << error();
    Component* camt = first("Camt");
    ASSERT_NE(camt, nullptr);
    SceneObject* bar = camt->classInfo().field("CamA")->ref<ObjRef>(*camt).get();
    SceneObject* banner = camt->classInfo().field("CamI")->ref<ObjRef>(*camt).get();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(banner, nullptr);
    ASSERT_EQ(bar->parent(), banner->parent());
    const auto& siblings = bar->parent()->children();
    EXPECT_LT(std::find(siblings.begin(), siblings.end(), bar),
              std::find(siblings.begin(), siblings.end(), banner))
        << "the banner is drawn after the bar";
    auto* barRect = bar->get<UiRect>();
    auto* bannerRect = banner->get<UiRect>();
    ASSERT_NE(barRect, nullptr);
    ASSERT_NE(bannerRect, nullptr);
    EXPECT_EQ(bar->localPosition(), banner->localPosition());
    EXPECT_EQ(barRect->anchor, bannerRect->anchor);
    EXPECT_GE(bannerRect->size.x, barRect->size.x);
    EXPECT_GE(bannerRect->size.y, barRect->size.y);
    bool opaqueBack = false;
    for (SceneObject* part : banner->children()) {
        auto* image = part->get<Image>();
        auto* rect = part->get<UiRect>();
        if (!image || !rect || !image->sprite.empty()) continue;
        opaqueBack = opaqueBack ||
                     (image->color.a >= 1.0f && rect->size.x >= barRect->size.x &&
                      rect->size.y >= barRect->size.y && part->localPosition() == Vec3{0, 0, 0});
    }
    EXPECT_TRUE(opaqueBack) << "the banner needs an opaque back as big as the bar";
}

}  // namespace
}  // namespace fh::test
