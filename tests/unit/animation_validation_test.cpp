// A scene whose state machines are broken is refused, with a message that
// names the controller file, the object and the bad name.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "animation_fixture.h"
#include "store_temp_dir.h"

namespace fh::test {
namespace {

using json = nlohmann::ordered_json;

// A valid controller that each patched case parses anew and breaks in one place. The patches reach
// in by position, so the order here matters: transition 0 is idle to swing, transition 1 is swing
// to idle, and the swing events are SwingStart without an arg, then Hit with 1.5. Swing has four
// frames, which makes 0..3 the legal event frames.
const char* kBase = R"({
  "parameters": {"Attack": {"type": "trigger"}, "jump": {"type": "bool", "default": false}},
  "clips": {
    "idle": {"frames": ["a/idle/0"]},
    "swing": {"frames": ["a/swing/0", "a/swing/1", "a/swing/2", "a/swing/3"], "loop": false,
              "events": [{"frame": 0, "op": "SwingStart"}, {"frame": 3, "op": "Hit", "arg": 1.5}]}
  },
  "states": {"idle": {"clip": "idle"}, "swing": {"clip": "swing"}},
  "start": "idle",
  "transitions": [
    {"from": "idle", "to": "swing", "conditions": [{"param": "Attack", "op": "trigger"}]},
    {"from": "swing", "to": "idle", "exitTime": 1}
  ]
})";

// Dancer has to sit beside the Animator because it supplies the ops SwingStart and Hit that the
// swing clip calls. The object's name is also looked for in every refusal message.
const char* kScene = R"({"objects": [{"name": "Mharb", "components": [
  {"class": "Animator", "controller": "mharb"}, {"class": "Dancer"}]}]})";

// One way to break the controller. The loop tests missing first, then raw, then falls back to
// patch, so a case that sets neither of the first two must set patch: calling an empty
// std::function throws.
struct BadController {
    const char* what;
    std::function<void(json&)> patch;  // applied to kBase
    const char* raw = nullptr;         // the file's whole text instead
    bool missing = false;              // no file at all
    // Each part must occur somewhere in the message; their order is not checked.
    std::vector<std::string> says;     // parts of the message
};

class ControllerCheck : public AnimationTest {
protected:
    StoreTempDir dir;

    ControllerCheck() { addScene("S", kScene); }
    // Writes mharb.json, then loads the scene with a fresh controller cache.
    void loadWith(const std::string& text) {
        writeBytes(dir.file("mharb.json"), text);
        useControllers(dir.path().string());
        // Clearing here means the later count of errors covers this load alone.
        errors.clear();
        load("S");
    }
};

// Shows that kBase is accepted as it stands, so a refusal in the patched cases below comes from
// the patch.
TEST_F(ControllerCheck, TheBaseControllerLoads) {
    ASSERT_TRUE(dir.ok());
    loadWith(kBase);
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    ASSERT_NE(engine->scene(), nullptr);
    EXPECT_EQ(anim("Mharb").currentState(), "idle");
}

TEST_F(ControllerCheck, BrokenControllersAreRefusedWithAClearMessage) {
    ASSERT_TRUE(dir.ok());
    // The explicit json& return type matters: without it the lambda would return a copy and the
    // patches would change nothing. The index counts from 0 while messages count from 1, so
    // event(j, 1) is reported as "event 2".
    auto event = [](json& j, int n) -> json& { return j["clips"]["swing"]["events"][n]; };
    const std::vector<BadController> cases = {
        {.what = "missing file", .missing = true, .says = {"mharb.json: no such file"}},
        {.what = "broken JSON",
         .raw = "{\"clips\": {\"idle\": {\"frames\": [\"a\"]}},\n \"states\": {",
         .says = {"mharb.json: broken JSON at line 2"}},
        {.what = "a number no double holds",
         .raw = "{\"clips\": {\"idle\": {\"frames\": [\"a\"], \"fps\": 1e400}}}",
         .says = {"mharb.json: broken JSON: number overflow parsing '1e400'"}},
        {.what = "unknown start state",
         .patch = [](json& j) { j["start"] = "idel"; },
         .says = {"\"start\" names unknown state \"idel\""}},
        {.what = "transition to an unknown state",
         .patch = [](json& j) { j["transitions"][0]["to"] = "swng"; },
         .says = {"transition 1 (\"idle\" -> \"swng\") goes to unknown state \"swng\""}},
        {.what = "state with an unknown clip",
         .patch = [](json& j) { j["states"]["swing"]["clip"] = "swig"; },
         .says = {"state \"swing\" plays unknown clip \"swig\""}},
        {.what = "unknown parameter",
         .patch = [](json& j) { j["transitions"][0]["conditions"][0]["param"] = "Atack"; },
         .says = {"condition on unknown parameter \"Atack\""}},
        {.what = "condition of the wrong kind",
         .patch =
             [](json& j) {
                 // "jump" is a declared parameter, so the name is found and only the mismatch
                 // between trigger and bool is left to report.
                 j["transitions"][0]["conditions"][0] = {{"param", "jump"}, {"op", "trigger"}};
             },
         .says = {"\"trigger\" needs a trigger parameter, \"jump\" is a bool"}},
        {.what = "event op missing on the object",
         .patch = [&](json& j) { event(j, 1)["op"] = "SordAtack"; },
         .says = {"mharb.json: clip \"swing\" event at frame 3 calls \"SordAtack\", which no "
                  "component of object \"Mharb\" has"}},
        {.what = "op that needs an arg",
         .patch = [&](json& j) { event(j, 1).erase("arg"); },
         .says = {"calls \"Hit\" without an \"arg\", but Dancer.Hit on object \"Mharb\" takes a "
                  "number"}},
        {.what = "arg for an op that takes none",
         .patch = [&](json& j) { event(j, 0)["arg"] = 2; },
         .says = {"calls \"SwingStart\" with an \"arg\""}},
        {.what = "event frame outside the clip",
         .patch = [&](json& j) { event(j, 1)["frame"] = 4; },
         .says = {"clip \"swing\" event 2: \"frame\" must be a frame index 0..3, got 4"}},
        {.what = "misspelt key",
         .patch =
             [](json& j) {
                 j["transitions"][1].erase("exitTime");
                 j["transitions"][1]["exitTim"] = 1;
             },
         .says = {"unknown key \"exitTim\" in transition 2 (\"swing\" -> \"idle\")"}},
    };
    for (const BadController& c : cases) {
        SCOPED_TRACE(c.what);
        std::error_code ec;
        // Removes the file of the case before, so that a missing-file case stays valid wherever it
        // stands in the list. With the error code overload a failure does not throw.
        std::filesystem::remove(dir.file("mharb.json"), ec);
        if (c.missing) {
            useControllers(dir.path().string());
            errors.clear();
            load("S");
        } else if (c.raw) {
            loadWith(c.raw);
        } else {
            // A fresh parse for each case keeps one patch from leaking into the next.
            json j = json::parse(kBase);
            c.patch(j);
            loadWith(j.dump());
        }
        EXPECT_EQ(engine->scene(), nullptr);
        // Exactly one message is expected, and the test must stop here otherwise, since front()
        // needs an element.
        ASSERT_EQ(errors.size(), 1u);
        const std::string& m = errors.front();
        // rfind with position 0 can match only at the start, so this checks that the message opens
        // with the full path of the controller file.
        EXPECT_EQ(m.rfind(dir.file("mharb.json") + ": ", 0), 0u) << m;
        EXPECT_NE(m.find("object \"Mharb\""), std::string::npos) << m;
        for (auto& part : c.says) EXPECT_NE(m.find(part), std::string::npos) << m;
    }
}

}  // namespace
}  // namespace fh::test
