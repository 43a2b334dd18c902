// A scene that cannot be loaded: the engine keeps the current scene, records
// the failure before reporting it, and adds the notice prefab over the scene
// once; the notice shows each failure until it is closed.
#include <thread>

#include "engine_fixture.h"
#include "platform/ui/load_notice.h"
#include "platform/ui/widgets.h"

namespace fh::test {
namespace {

// Scenes with prefabs that also add them to a live scene, as the game's
// scene library does.
class NoticeScenes : public TextScenes {
public:
    // Finds the prefab's text in the in-memory prefabs map through a lookup passed to
    // SceneLibrary::addPrefabTo. The failure tests depend on what this lookup returns.
    bool addPrefab(Engine& e, Scene& scene, const std::string& prefab,
                   std::string& error) override {
        return SceneLibrary::addPrefabTo(
            e, scene, prefab,
            [this](const std::string& p) -> std::optional<PrefabText> {
                auto found = prefabs.find(p);
                // A missing name gives nullopt rather than an empty text; erasing "notice" in a
                // test takes this path.
                if (found == prefabs.end()) return std::nullopt;
                return PrefabText{"prefabs/" + p + ".json", found->second};
            },
            error);
    }
};

// Panel starts hidden under a root that is not, so whether the notice is open is read from Panel.
// The Title and Reason labels carry no text of their own here, while Ok takes its text from a key.
const char* kNotice = R"({"name": "Notice", "components": [
  {"class": "Canvas", "sortingOrder": 1000},
  {"class": "LoadNotice", "panel": "./Panel", "title": "./Panel/Title", "reason": "./Panel/Reason",
   "titleKey": "t.title"}],
  "children": [{"name": "Panel", "shown": false, "children": [
    {"name": "Title", "components": [{"class": "Label"}]},
    {"name": "Reason", "components": [{"class": "Label"}]},
    {"name": "Ok", "components": [{"class": "Label", "textKey": "t.ok"}]}]}]})";

class LoadNoticeTest : public EngineTestOf<NoticeScenes> {
protected:
    LoadNoticeTest() {
        engine->texts().addLanguage("en", {{"t.title", "{scene} did not open"}, {"t.ok", "OK"}});
        // The built object goes by this key, "notice", not by the "Notice" in its JSON, so the
        // object paths used below depend on it.
        scenes.prefabs["notice"] = kNotice;
        addScene("Menu", R"({"objects": [{"name": "Logic", "components": [{"class": "Probe"}]}]})");
        // The text is valid JSON, but no class "Nope" is registered, so loading fails on the
        // content of the scene.
        addScene("Bad", R"({"objects": [{"name": "X", "components": [{"class": "Nope"}]}]})");
        addScene("Good", R"({"objects": []})");
        engine->setLoadNotice("notice");
        // Loaded last, so each test begins in Menu with the notice already set up; Menu is the
        // scene that must survive a failed load.
        load("Menu");
    }
    LoadNotice* notice() { return engine->scene()->find<LoadNotice>(); }
    // A missing object or Label gives "(none)", so a wrong path fails as a text mismatch instead
    // of a null access.
    std::string label(const char* path) {
        SceneObject* o = engine->scene()->findObject(path);
        return o && o->get<Label>() ? o->get<Label>()->text : "(none)";
    }
    // Needs the notice in the current scene, since the lookup is not checked for null; assert
    // notice() first.
    bool shown() { return engine->scene()->findObject("notice/Panel")->shownSelf(); }
};

TEST_F(LoadNoticeTest, EachFailedLoadIsShownOverTheSceneThatStays) {
    // A plain load, a build index without a scene and a background load.
    struct Case {
        const char* what;
        std::function<void()> ask;
        std::string scene;
        std::string reason;
    };
    // A failed index has no scene name to show, so it is recorded as "#7" and the title becomes
    // "#7 did not open".
    const std::vector<Case> cases = {
        {"plain", [&] { engine->loadScene("Bad"); }, "Bad",
         "Bad.json: object \"X\", unknown class \"Nope\""},
        {"index", [&] { engine->loadScene(7); }, "#7",
         "no scene at build index 7 in the scene list"},
        {"background", [&] { engine->loadSceneAsync("Bad"); }, "Bad",
         "Bad.json: object \"X\", unknown class \"Nope\""},
    };
    // Lets the background case use the same fixed number of frames as the others, whatever the
    // speed of the loading thread.
    engine->setWaitForBackgroundLoads(true);
    for (size_t n = 0; n < cases.size(); ++n) {
        const Case& c = cases[n];
        SCOPED_TRACE(c.what);
        c.ask();
        frames(2);
        EXPECT_EQ(engine->scene()->name(), "Menu");
        ASSERT_NE(engine->loadFailure(), nullptr);
        EXPECT_EQ(engine->loadFailure()->scene, c.scene);
        // Serials start at 1 and go on counting after Close() clears the failure: the third case
        // expects 3.
        EXPECT_EQ(engine->loadFailure()->serial, n + 1);
        // The errors are not cleared between cases, so n + 1 means one report per failure. The
        // assertion also guards back().
        ASSERT_EQ(errors.size(), n + 1);
        EXPECT_EQ(errors.back(), c.reason);
        ASSERT_NE(notice(), nullptr);
        EXPECT_TRUE(shown());
        EXPECT_EQ(label("notice/Panel/Title"), c.scene + " did not open");
        EXPECT_EQ(label("notice/Panel/Reason"), c.reason);
        EXPECT_EQ(label("notice/Panel/Ok"), "OK");
        // Closing must clear the engine's failure as well as hide the panel; the extra frame below
        // shows that the closed notice does not reopen by itself.
        notice()->Close();
        EXPECT_FALSE(shown());
        EXPECT_EQ(engine->loadFailure(), nullptr);
        frames(1);
        EXPECT_FALSE(shown());
    }
    // One notice for the scene, whatever the number of failures.
    int notices = 0;
    // Each comparison adds 0 or 1. Three failures must still leave one root named "notice", reused
    // each time.
    for (SceneObject* o : engine->scene()->objects()) notices += o->name() == "notice";
    EXPECT_EQ(notices, 1);
    // A scene that loads takes the player there, without the notice.
    engine->loadScene("Good");
    frames(1);
    EXPECT_EQ(engine->scene()->name(), "Good");
    EXPECT_EQ(notice(), nullptr);
}

TEST_F(LoadNoticeTest, ANoticeThatCannotBeBuiltIsLoggedAndLeavesNothing) {
    // Two ways to fail: a prefab with an unknown class, and no prefab at all, for which the empty
    // string stands.
    for (const char* prefab : {R"({"name": "N", "components": [{"class": "Nope"}]})", ""}) {
        SCOPED_TRACE(prefab);
        if (*prefab)
            scenes.prefabs["notice"] = prefab;
        else
            scenes.prefabs.erase("notice");
        std::vector<std::string> lines;
        const int sink = log.addSink([&](std::string_view l) { lines.emplace_back(l); });
        engine->loadScene("Bad");
        frames(2);
        // The sink writes into lines by reference, so it is removed before lines goes out of scope
        // and before an assertion can leave the test early.
        log.removeSink(sink);
        EXPECT_EQ(engine->scene()->name(), "Menu");
        EXPECT_EQ(engine->scene()->findObject("notice"), nullptr);
        // One line after two frames: the failed notice is not logged again on the next frame.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("the load notice cannot be shown"), std::string::npos) << lines[0];
        // The failure itself is reported as ever.
        EXPECT_EQ(errors.back(), "Bad.json: object \"X\", unknown class \"Nope\"");
    }
}

TEST(LoadNoticeReason, FilesAreNamedAloneAndLongReasonsCut) {
    // Directories are dropped from paths with either kind of slash, also inside brackets, while
    // the rest of the reason stays as it is.
    EXPECT_EQ(LoadNotice::shownReason("/home/p/content/scenes/Games.json: object \"Logic\""),
              "Games.json: object \"Logic\"");
    EXPECT_EQ(LoadNotice::shownReason("C:\\games\\scenes\\A.json: x in prefab \"p\" (/a/b/p.json)"),
              "A.json: x in prefab \"p\" (p.json)");
    EXPECT_EQ(LoadNotice::shownReason("no scene at build index 3"), "no scene at build index 3");
    // The letters take one byte each, so the cut text fills kMaxReason exactly, with the dots
    // counted in.
    const std::string cut = LoadNotice::shownReason(std::string(200, 'a') + " é");
    EXPECT_EQ(cut.size(), LoadNotice::kMaxReason);
    EXPECT_TRUE(cut.ends_with("..."));
    // Never half a character: "é" is two bytes across the cut.
    const std::string wide = LoadNotice::shownReason(std::string(106, 'a') + "éééé");
    // The input is 106 + 4 * 2 = 114 bytes and the result 106 + 3 = 109. The count 106 is tied to
    // kMaxReason: if that changes, it must change too, or the cut no longer falls inside a
    // character.
    EXPECT_EQ(wide, std::string(106, 'a') + "...");
}

}  // namespace
}  // namespace fh::test
