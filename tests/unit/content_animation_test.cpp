// The game's animation controllers (content/animations): each parses, draws
// only regions the build's atlases hold, at the drawn clips' own length and
// speed, and plays in the Gallery on an object with the components its
// events call; and the machines behave as the components that drive them
// expect.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "content_files.h"
#include "engine_fixture.h"
#include "game/level/hero_health.h"
#include "game/records/star_total.h"
#include "game/register.h"
#include "game/sandbox/sandbox_hero.h"
#include "platform/animation/animation_system.h"
#include "platform/animation/animator.h"
#include "platform/animation/controller.h"
#include "platform/scenefile/text_tables.h"

namespace fh::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Checks the controllers first as data, then in motion. The helpers gather region names and drawn
// clip lengths and speeds from the JSON under FH_GENERATED_DIR, and the first test compares the
// parsed controllers with them. The ContentScenes fixture then registers the real components and
// adds the animation system before a scene is loaded; its tests set triggers and parameters, run
// frames of 1/60 s, and read back the state names, the shown objects and the values the components
// keep.
std::vector<std::string> controllerNames() {
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(contentDir() / "animations"))
        if (e.path().extension() == ".json") names.push_back(e.path().stem().string());
    // Directory iteration has no fixed order; sorting keeps the order of checks and failures the
    // same on every machine.
    std::sort(names.begin(), names.end());
    return names;
}

// Every region of every atlas the build packed.
std::set<std::string> atlasRegions() {
    std::set<std::string> regions;
    for (auto& e : fs::directory_iterator(fs::path(FH_GENERATED_DIR) / "atlas")) {
        if (e.path().extension() != ".json") continue;
        json atlas = json::parse(readFile(e.path()));
        // Names from all atlases go into one set, so a frame passes whichever atlas holds it.
        for (auto& [name, _] : atlas["regions"].items()) regions.insert(name);
    }
    return regions;
}

// "sprite/clip" -> the drawn clip's frame count and speed.
std::map<std::string, std::pair<size_t, float>> drawnClips() {
    std::map<std::string, std::pair<size_t, float>> clips;
    // Descends into subfolders, unlike the atlas scan. The key comes from the sprite's own name
    // field, not from its path, so two files with the same name and clip would leave just one
    // entry.
    for (auto& e : fs::recursive_directory_iterator(fs::path(FH_GENERATED_DIR) / "sprites")) {
        if (e.path().extension() != ".json") continue;
        json j = json::parse(readFile(e.path()));
        for (auto& [clip, v] : j["clips"].items())
            clips[j["name"].get<std::string>() + "/" + clip] = {v["frames"].get<size_t>(),
                                                                v["fps"].get<float>()};
    }
    return clips;
}

// The drawn clip a controller clip plays whole, frame 0 to the last, if any.
std::string wholeClip(const AnimClip& clip) {
    // The clip must have at least one frame, since front() on an empty list is undefined.
    const std::string& first = clip.frames.front();
    auto slash = first.rfind('/');
    if (slash == std::string::npos || first.substr(slash + 1) != "0") return "";
    std::string base = first.substr(0, slash);
    // Frame i must end in exactly i. Frames "a/run/0", "a/run/1" give "a/run", while "a/run/0",
    // "a/run/2" give "". A clip that stops early still passes here; comparing its length with the
    // drawn clip is left to the caller.
    for (size_t i = 0; i < clip.frames.size(); ++i)
        if (clip.frames[i] != base + "/" + std::to_string(i)) return "";
    return base;
}

TEST(ContentAnimation, ControllersParseAndDrawOnlyAtlasRegionsAtTheDrawnSpeed) {
    const std::set<std::string> regions = atlasRegions();
    const auto drawn = drawnClips();
    ASSERT_FALSE(regions.empty()) << "no atlases under " << FH_GENERATED_DIR;
    for (const std::string& name : controllerNames()) {
        SCOPED_TRACE(name);
        std::string error;
        auto c = parseAnimationController(readFile(contentDir() / "animations" / (name + ".json")),
                                          name + ".json", error);
        // A controller that does not parse ends the whole test, since c is dereferenced next.
        ASSERT_TRUE(c) << error;
        for (const AnimClip& clip : c->clips) {
            for (const std::string& frame : clip.frames)
                EXPECT_TRUE(regions.count(frame)) << clip.name << ": no region " << frame;
            std::string whole = wholeClip(clip);
            auto it = drawn.find(whole);
            // Keys of drawn contain a slash, so the "" of a clip that is not played whole is never
            // found. Such clips have only their regions checked, not their length or speed.
            if (it == drawn.end()) continue;
            EXPECT_EQ(clip.frames.size(), it->second.first) << clip.name << " plays " << whole;
            EXPECT_EQ(clip.fps, it->second.second) << clip.name << " plays " << whole;
        }
    }
}

// The real components and the animation system on the content's controllers.
class ContentScenes : public EngineTest {
protected:
    // The fixture owns the system and the engine is handed a bare pointer. As a member of the
    // derived class it is destroyed before the base's engine, so the destructor has to remove it
    // from the engine first.
    std::unique_ptr<System> animation =
        makeAnimationSystem({(contentDir() / "animations").string()});

    ContentScenes() {
        // Both sets of classes are registered before any scene is loaded, because the scene files
        // name their components by class.
        registerSandbox(registry);
        registerGame(registry);
        engine->addSystem(animation.get());
        std::string err;
        if (!loadTextTables((contentDir() / "texts").string(), engine->texts(), err))
            errors.push_back(err);
    }
    ~ContentScenes() override { engine->removeSystem(animation.get()); }

    void loadContent(const std::string& name) {
        addScene(name, readFile(contentDir() / "scenes" / (name + ".json")));
        load(name);
    }
    // Throws on an unknown name, so a misspelling fails the test with that name instead of through
    // a null pointer.
    SceneObject& object(const std::string& name) {
        SceneObject* o = engine->scene()->findObject(name);
        if (!o) throw std::runtime_error("no object " + name);
        return *o;
    }
    // The object must carry an Animator, as the pointer is not checked.
    Animator& anim(const std::string& name) { return *object(name).get<Animator>(); }
    bool shown(const std::string& name) { return object(name).shownSelf(); }
};

TEST_F(ContentScenes, TheGalleryPlaysEveryControllerOnTheComponentsOfItsKind) {
    // The classes a level gives each kind of animated object; the Gallery
    // must carry the same, so its loading checks every event against them.
    const std::vector<std::string> enemy = {"AI",    "AINija",      "AINijaPlse",
                                            "AIBnt", "EnemyHealth", "EnemyAttack"};
    const std::map<std::string, std::vector<std::string>> kinds = {
        {"mharb", {"PlayerMove", "Attack", "PlayerHealth"}},
        {"nija", {"PlayerMove", "Attack", "PlayerNijaHealth"}},
        {"nijaplse", {"PlayerMove", "Attack", "PlayerNijaPlseHealth"}},
        {"bnt", {"PlayerMove", "Attack", "PlayerBntHealth"}},
        {"goblin", enemy},
        {"skeleton", enemy},
        {"slime", enemy},
        {"goal", {"Coll", "M", "EventRelay"}},
        {"coin", {"Coin"}},
        {"chest", {"Cnzz"}},
        {"adversary", {"IdilAttack", "HehlthIdle"}},
        {"showcase", {"UpdateScnat"}},
        {"loading_ticker", {"EventRelay"}}};
    // A controller may stay out of the Gallery only while the component its
    // events call does not exist yet.
    const std::map<std::string, std::string> waiting = {};

    // played takes any controller found on an object; onTheirKind takes it only if a single object
    // carries all the classes of its kind. Classes spread over two objects do not count.
    std::set<std::string> played, onTheirKind;
    // The start-up's own controllers play only in their scenes.
    for (const char* scene : {"Sandbox", "Gallery", "Intro", "GaaStart"}) {
        loadContent(scene);
        ASSERT_TRUE(errors.empty()) << errors.front();
        for (SceneObject* o : engine->scene()->objects()) {
            auto* a = o->get<Animator>();
            if (!a || a->controller.empty()) continue;
            played.insert(a->controller);
            auto kind = kinds.find(a->controller);
            // A controller without an entry in kinds is noted as played, with no demand on its
            // components.
            if (kind == kinds.end()) continue;
            bool all = true;
            for (const std::string& cls : kind->second) {
                // A class name the registry does not know must stop the test here: a null info
                // would match no component and the failure would then blame the scene.
                const ClassInfo* info = registry.find(cls);
                ASSERT_NE(info, nullptr) << cls;
                bool has = false;
                // Compares the address of the class record, so the component must be of exactly
                // this class; one of a derived class with its own record does not count.
                for (auto& c : o->components()) has = has || &c->classInfo() == info;
                all = all && has;
            }
            if (all) onTheirKind.insert(a->controller);
        }
    }
    for (auto& [name, classes] : kinds)
        EXPECT_TRUE(onTheirKind.count(name))
            << "no object plays " << name << " with all of " << ::testing::PrintToString(classes);
    for (const std::string& name : controllerNames()) {
        if (played.count(name)) continue;
        auto w = waiting.find(name);
        // An entry in waiting excuses a controller only until its class is registered. With
        // waiting empty, any controller that no object plays fails.
        EXPECT_TRUE(w != waiting.end() && !registry.find(w->second))
            << name << " is played by no object of the Gallery, the Sandbox or the start-up";
    }
}

// A hero as a level has it, with its two sword hit objects.
constexpr const char* kHero = R"({"objects": [
  {"name": "Hero", "components": [
    {"class": "SpriteRenderer"}, {"class": "Animator", "controller": "mharb"},
    {"class": "PlayerMove", "LeftSord": "Sword", "RightSord": "BackSword"},
    {"class": "Attack"}, {"class": "PlayerHealth", "gemO": "GameOver"}]},
  {"name": "Sword", "shown": false},
  {"name": "BackSword", "shown": false},
  {"name": "GameOver"}]})";

TEST_F(ContentScenes, EachSwingShowsTheSwordOncePerBlowAndPutsItAway) {
    struct Case {
        std::vector<const char*> triggers;
        int blows;
    };
    // In the last case both triggers are set before the same frame, and the hero must strike two
    // blows in all, not three.
    const Case cases[] = {{{"Attack"}, 1}, {{"DublAttack"}, 2}, {{"Attack", "DublAttack"}, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.triggers.back());
        // The scene is loaded anew for each case, so no trigger or state is left over from the one
        // before.
        addScene("S", kHero);
        load("S");
        frames(1);
        for (const char* t : c.triggers) anim("Hero").setTrigger(t);
        int blows = 0;
        bool was = false;
        for (int k = 0; k < 90; ++k) {
            frames(1);
            // Counts the change from hidden to shown, not the frames shown: hidden, shown, shown,
            // hidden, shown makes two blows.
            if (shown("Sword") && !was) ++blows;
            was = shown("Sword");
        }
        EXPECT_EQ(blows, c.blows);
        EXPECT_FALSE(shown("Sword"));
        EXPECT_FALSE(shown("BackSword"));
        EXPECT_EQ(anim("Hero").currentState(), "idle");
    }
}

TEST_F(ContentScenes, ASwingStartsAtOnceAndEndsIntoWhatTheHeroDoes) {
    struct Case {
        int state;
        bool jump;
        const char* before;
        const char* after;
    };
    // The parameters stay set through the swing, so the state after it follows from them. With
    // jump still true the hero goes on to "fall" rather than back to "jump".
    const Case cases[] = {
        {1, false, "run", "run"}, {0, true, "jump", "fall"}, {0, false, "idle", "idle"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        addScene("S", kHero);
        load("S");
        anim("Hero").setInt("State", c.state);
        anim("Hero").setBool("jump", c.jump);
        frames(3);
        EXPECT_EQ(anim("Hero").currentState(), c.before);
        anim("Hero").setTrigger("Attack");
        // One frame must be enough, so the swing may not wait for the running clip to end.
        frames(1);
        EXPECT_EQ(anim("Hero").currentState(), "swing");
        frames(30);
        EXPECT_EQ(anim("Hero").currentState(), c.after);
    }
}

TEST_F(ContentScenes, DeathPutsAwayTheSwordAndOpensTheGameOverPanelOnItsLastFrame) {
    addScene("S", kHero);
    load("S");
    frames(1);
    EXPECT_FALSE(shown("GameOver"));
    anim("Hero").setTrigger("Attack");
    // Stops on the first frame that shows the sword, so death strikes in the middle of a blow,
    // before the swing has put the sword away itself.
    for (int k = 0; k < 30 && !shown("Sword"); ++k) frames(1);
    ASSERT_TRUE(shown("Sword"));
    anim("Hero").setTrigger("Dead");
    frames(1);
    EXPECT_EQ(anim("Hero").currentState(), "death");
    EXPECT_FALSE(shown("Sword"));
    // With the frame above this makes 25 frames, about 0.42 s after the trigger. The 12 that
    // follow make 37, about 0.62 s.
    frames(24);  // 0.4 s: the hero is still falling
    EXPECT_FALSE(shown("GameOver"));
    frames(12);  // past 0.5 s: the last frame
    EXPECT_TRUE(shown("GameOver"));
}

TEST_F(ContentScenes, AnEnemySwingsAgainWhileInReachAndHitsOncePerSwing) {
    // The records are stored before the scene loads, so the components find them from their first
    // frame.
    store.setFloat("Starte3", 5);  // past the welcome
    store.setFloat("Mharb", 2);    // the active hero
    addScene("S", R"({"objects": [
      {"name": "Records", "components": [{"class": "Pay"}]},
      {"name": "Hero", "components": [{"class": "PlayerHealth"}]},
      {"name": "Goblin", "components": [
        {"class": "SpriteRenderer"}, {"class": "Animator", "controller": "goblin"},
        {"class": "EnemyAttack", "damage": 1}]}]})");
    load("S");
    frames(1);
    HeroHealth* health = findHeroHealth(anim("Goblin"), HeroKind::Mharb);
    ASSERT_NE(health, nullptr);
    // With a damage of 1, the hit points lost from 100 equal the hits taken: 97 left means 3
    // blows. Rounding takes care of the float.
    auto blows = [&] { return static_cast<int>(std::lround(100 - health->hitPoints)); };
    Animator& a = anim("Goblin");
    a.setBool("attack", true);
    int swings = 0;
    for (int k = 0; k < 60; ++k) {
        frames(1);
        // A state time of 0 marks the frame in which the swing is entered, so a swing that follows
        // straight on another is counted too.
        if (a.currentState() == "swing" && a.stateTime() == 0) ++swings;
    }
    a.setBool("attack", false);
    // Lets the last swing finish, so its hit has landed before hits and swings are compared.
    frames(30);
    EXPECT_GE(swings, 2);
    EXPECT_EQ(blows(), swings);
    EXPECT_EQ(a.currentState(), "idle");
    // Despite the parameter's name, the value 1 sends the goblin from "idle" to "run".
    a.setInt("idle", 1);
    frames(1);
    EXPECT_EQ(a.currentState(), "run");
    a.setTrigger("Dead");
    // The dying goblin gets a full second, in which it must land no further hit.
    frames(60);
    EXPECT_EQ(a.currentState(), "death");
    EXPECT_EQ(blows(), swings);
}

TEST_F(ContentScenes, TheGoalPaysThreeTwoOrOneStarsByItsRating) {
    struct Case {
        const char* rating;
        int stars;
    };
    for (const Case& c : {Case{"Anim", 3}, Case{"2Njm", 2}, Case{"1 Njm", 1}}) {
        SCOPED_TRACE(c.rating);
        addScene("S", R"({"objects": [
          {"name": "Records", "components": [{"class": "Njm"}]},
          {"name": "Goal", "components": [
            {"class": "SpriteRenderer"}, {"class": "Animator", "controller": "goal"},
            {"class": "Coll", "im1": "Star1", "im2": "Star2", "im3": "Star3", "tix1": "Text1",
             "tix2": "Text2", "tix3": "Text3", "tixMnyG": "CoinsGained"},
            {"class": "M"}, {"class": "EventRelay"}]},
          {"name": "Star1", "shown": false}, {"name": "Star2", "shown": false},
          {"name": "Star3", "shown": false}, {"name": "Text1", "shown": false},
          {"name": "Text2", "shown": false}, {"name": "Text3"}, {"name": "CoinsGained"}]})");
        load("S");
        frames(1);
        auto* total = engine->scene()->find<Njm>();
        ASSERT_NE(total, nullptr);
        // The payment is measured against this value, so the test does not rely on the total
        // starting at zero.
        const float before = total->total;
        // The scene text leaves CoinsGained shown, so it must have been hidden by now for its
        // later appearance to mean anything.
        EXPECT_FALSE(shown("CoinsGained"));
        // As the goal's finishing routine sets them, in one frame.
        for (const char* t : {c.rating, "Level", "Vector", "Vector"}) anim("Goal").setTrigger(t);
        frames(1);
        EXPECT_EQ(total->total - before, c.stars);  // at once, before any star shows
        // Three seconds, enough for the stars to have appeared one after another.
        frames(180);
        for (int k = 1; k <= 3; ++k) {
            // With 2 stars, Star1 and Star2 must be shown and Star3 not. The same goes for the
            // texts, where Text3 starts out shown and so must be hidden when fewer than three
            // stars are won.
            EXPECT_EQ(shown("Star" + std::to_string(k)), k <= c.stars) << k;
            EXPECT_EQ(shown("Text" + std::to_string(k)), k <= c.stars) << k;
        }
        EXPECT_TRUE(shown("CoinsGained"));
        // A second rating pays nothing more.
        anim("Goal").setTrigger(c.rating);
        // Runs as long as the first rating did, so a late second payment would show in the total.
        frames(180);
        EXPECT_EQ(total->total - before, c.stars);
    }
}

}  // namespace
}  // namespace fh::test
