// Scene files: values, references, bindings, and the messages for broken ones.
#include "engine_fixture.h"

namespace fh::test {
namespace {

using SceneLoader = EngineTest;

// Values, a reference by name, a reference by path and a binding are read back from one scene. The
// binding is tried by calling poke(), which runs the add that the file attached to onPoke.
TEST_F(SceneLoader, FieldsReferencesAndBindingsAreFilled) {
    addScene("S", R"({"objects": [
      {"name": "Panel", "tag": "Not", "pos": [1, 2, 3], "scale": [-1, 1],
       "children": [{"name": "Text", "components": [{"class": "Label", "text": "hi"}]}]},
      {"name": "P", "components": [{"class": "Probe", "f": 1.5, "i": 7, "flag": true, "text": "x",
        "v": [1, 2, 3], "obj": "Panel", "label": "Panel/Text",
        "onPoke": [{"target": "P", "class": "Probe", "op": "add", "arg": 2}]}]}]})");
    load("S");
    Probe* p = probe("P");
    // Everything below reads through p, so a scene that failed to load has to stop the test here.
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->f, 1.5f);
    EXPECT_EQ(p->i, 7);
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->text, "x");
    EXPECT_EQ(p->v, (Vec3{1, 2, 3}));
    EXPECT_EQ(p->obj->tag(), "Not");
    // The file gives two numbers for scale; the missing z becomes 1, not 0.
    EXPECT_EQ(p->obj->localScale(), (Vec3{-1, 1, 1}));
    EXPECT_EQ(p->label->text, "hi");
    p->poke();
    // 1.5 from the file plus the bound argument 2. Both values and the sum are exact in a float,
    // so comparing for equality is sound.
    EXPECT_EQ(p->f, 3.5f);
}

// A file without "format" counts as format 1, so scenes that lack the key still load.
TEST_F(SceneLoader, FormatOneAndNoFormatReadAlike) {
    addScene(
        "One",
        R"({"format": 1, "objects": [{"name": "P", "components": [{"class": "Probe", "i": 4}]}]})");
    addScene("None", R"({"objects": [{"name": "P", "components": [{"class": "Probe", "i": 4}]}]})");
    for (const char* name : {"One", "None"}) {
        SCOPED_TRACE(name);
        load(name);
        ASSERT_NE(probe("P"), nullptr);
        EXPECT_EQ(probe("P")->i, 4);
    }
}

TEST_F(SceneLoader, ChildPositionsFollowTheParent) {
    addScene("S", R"({"objects": [{"name": "P", "pos": [10, 0, 0], "scale": [-1, 1, 1],
        "children": [{"name": "C", "pos": [2, 1, 0]}]}]})");
    load("S");
    SceneObject* c = engine->scene()->findObject("C");
    // The parent's scale is applied before its position: x is 10 + (-1 * 2) = 8, and y is 0 + 1 =
    // 1.
    EXPECT_EQ(c->position(), (Vec3{8, 1, 0}));
    c->setPosition({5, 5, 0});
    // setPosition takes a world position and works back through the parent: (5 - 10) / -1 = 5 for
    // x. That the local value equals the world one is a result of these numbers, not of ignoring
    // the parent.
    EXPECT_EQ(c->localPosition(), (Vec3{5, 5, 0}));
}

// A scene text that must be refused, with the pieces its message has to contain.
struct BadScene {
    const char* text;
    std::vector<std::string> mentions;
};

class BrokenScenes : public EngineTest, public ::testing::WithParamInterface<BadScene> {};

TEST_P(BrokenScenes, AreRejectedWithAMessageNamingWhatIsWrong) {
    // The checks look for pieces of the message, so its wording may change around them, but the
    // file, object or field that a case lists must stay in it.
    expectRefused(GetParam().text, GetParam().mentions);
}

// Two objects named T are allowed by themselves; the reference to T is what fails, as it could
// mean either. A reference to a component also needs that component on the object it names, so
// Label on the bare L is refused. The format is judged before the rest: {"format": 2, "things":
// {}} is reported as too new, not for its unknown key. A format must be a whole number from 1, so
// "1" in quotes, 0 and 1.5 are refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenScenes,
    ::testing::Values(
        BadScene{"{\"objects\": [\n  {\"name\": \"X\",]\n}", {"Bad.json", "broken JSON", "line 2"}},
        BadScene{R"({"objects": [{"name": "X", "pos": [0.1e2020, 0, 0]}]})",
                 {"Bad.json", "broken JSON", "number overflow parsing '0.1e2020'"}},
        BadScene{R"({"objects": [{"name": "X", "components": [{"class": "Nope"}]}]})",
                 {"\"X\"", "unknown class \"Nope\""}},
        BadScene{R"({"objects": [{"name": "X", "components": [{"class": "Probe", "fff": 1}]}]})",
                 {"\"X\"", "Probe has no field \"fff\""}},
        BadScene{R"({"objects": [{"name": "X", "components": [{"class": "Probe", "f": "one"}]}]})",
                 {"\"X\"", "Probe.f", "expected a number"}},
        BadScene{R"({"objects": [{"name": "X", "components": [{"class": "Probe", "i": 1.5}]}]})",
                 {"Probe.i", "whole number"}},
        BadScene{
            R"({"objects": [{"name": "X", "components": [{"class": "Probe", "obj": "Ghost"}]}]})",
            {"Probe.obj", "no object \"Ghost\""}},
        BadScene{R"({"objects": [{"name": "T"}, {"name": "T"},
                    {"name": "X", "components": [{"class": "Probe", "obj": "T"}]}]})",
                 {"Probe.obj", "not unique"}},
        BadScene{
            R"({"objects": [{"name": "L"}, {"name": "X", "components": [{"class": "Probe", "label": "L"}]}]})",
            {"Probe.label", "has no Label"}},
        BadScene{R"({"objects": [{"name": "X", "components": [{"class": "Probe",
                    "onPoke": [{"class": "Probe", "op": "nothing"}]}]}]})",
                 {"Probe.onPoke", "no operation \"nothing\""}},
        BadScene{R"({"objects": [{"name": "X", "components": [{"class": "Probe",
                    "onPoke": [{"class": "Probe", "op": "add"}]}]}]})",
                 {"Probe.onPoke", "needs a number"}},
        BadScene{R"({"objects": [{"name": "X", "components": [{"class": "Probe",
                    "onPoke": [{"class": "Label", "op": "poke"}]}]}]})",
                 {"has no Label component"}},
        BadScene{R"({"objects": [{"components": []}]})", {"no \"name\""}},
        BadScene{R"({"objects": [{"name": "X", "colour": 1}]})",
                 {"\"X\"", "unknown key \"colour\""}},
        BadScene{R"([1, 2])", {"must be {\"objects\""}},
        BadScene{R"({"format": 2, "objects": []})",
                 {"Bad.json: scene format 2 is newer than this game reads (1 at most)"}},
        BadScene{R"({"format": 2, "things": {}})", {"Bad.json: scene format 2 is newer"}},
        BadScene{R"({"format": "1", "objects": []})",
                 {"Bad.json: \"format\" must be a whole number from 1, got \"1\""}},
        BadScene{R"({"format": 0, "objects": []})", {"must be a whole number from 1, got 0"}},
        BadScene{R"({"format": 1.5, "objects": []})", {"got 1.5"}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace
}  // namespace fh::test

namespace fh::test {
namespace {

// A relay lets one call set off several bindings on other objects. The test calls its operation
// directly through the class information, the way a binding or script names it, without using the
// C++ type of the relay.
TEST_F(SceneLoader, AnEventRelayPassesACallOnToOtherObjects) {
    addScene("S", R"({"objects": [
      {"name": "Target", "components": [{"class": "Probe"}]},
      {"name": "Goal", "components": [{"class": "EventRelay", "onRelay": [
        {"target": "Target", "class": "Probe", "op": "add", "arg": 3},
        {"target": "Target", "class": "Probe", "op": "poke"}]}]}]})");
    load("S");
    const ClassInfo* relay = registry.find("EventRelay");
    ASSERT_NE(relay, nullptr);
    // The scene has one EventRelay, so the first one found is the one on Goal.
    Component* c = engine->scene()->findFirst(*relay);
    relay->op("Relay")->call(*c, 0);
    // Target starts with f at 0 and gets the 3 written in the binding; the 0 passed to Relay does
    // not replace it.
    EXPECT_EQ(probe("Target")->f, 3.0f);
    // The poke is listed after the add, and its entry is the last in the journal.
    EXPECT_EQ(journal().back(), "poke Target");
}

}  // namespace
}  // namespace fh::test
