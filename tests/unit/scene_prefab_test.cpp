// Prefab instances in scene files: the subtree, the root's own keys, "./"
// references, overrides by path, nesting, and the messages for broken ones.
#include "engine_fixture.h"

namespace fh::test {
namespace {

// A crate with a lid and a label on the lid; its probe points into it.
constexpr const char* kCrate = R"({"name": "Crate", "tag": "Box", "pos": [1, 0, 0],
  "components": [{"class": "Probe", "f": 1, "obj": "./Lid", "label": "./Lid/Text"}],
  "children": [{"name": "Lid", "pos": [0, 1, 0],
    "children": [{"name": "Text", "components": [{"class": "Label", "text": "lid"}]}]}]})";

// Loads scenes that place prefabs, which are kept as JSON text in a map, not read from disk. The
// constructor puts in the Crate, so a test can name it in a scene at once; tests with more prefabs
// add them before load(). probeAt() then looks up an object by its path and hands back its Probe,
// or null when the object or the component is missing, so that a test can compare the loaded tree
// with the text.
class ScenePrefabs : public EngineTest {
protected:
    ScenePrefabs() { scenes.prefabs["Crate"] = kCrate; }
    Probe* probeAt(const std::string& path) {
        SceneObject* o = engine->scene()->findObject(path);
        return o ? o->get<Probe>() : nullptr;
    }
};

TEST_F(ScenePrefabs, EachInstanceTakesTheWholeSubtreeAndPointsIntoItself) {
    // A replaces the position, tag and shown state of the prefab's root. The second instance gives
    // no name and takes Crate from the prefab, which is how it is looked up below.
    addScene("S", R"({"objects": [
      {"prefab": "Crate", "name": "A", "pos": [5, 0, 0], "tag": "Not", "shown": false},
      {"prefab": "Crate"}]})");
    load("S");
    // The message is built when the check fails, so errors[0] is not touched while the list is
    // empty.
    ASSERT_TRUE(errors.empty()) << errors[0];
    Probe* a = probeAt("A");
    Probe* b = probeAt("Crate");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->object().tag(), "Not");
    EXPECT_FALSE(a->object().shownSelf());
    EXPECT_EQ(b->object().tag(), "Box");
    EXPECT_EQ(b->object().position(), (Vec3{1, 0, 0}));
    // "./Lid" is resolved inside the instance that holds it, so the same text in the prefab leads
    // to a different lid in A and in Crate.
    EXPECT_EQ(a->obj.get(), engine->scene()->findObject("A/Lid"));
    // The instance's position replaces the prefab's 1 and is not added to it: 5 + 0 for x, 0 + 1
    // for y from the lid.
    EXPECT_EQ(a->obj->position(), (Vec3{5, 1, 0}));
    EXPECT_EQ(b->obj.get(), engine->scene()->findObject("Crate/Lid"));
    EXPECT_EQ(a->label->text, "lid");
    // Equal text is not enough here; the two instances must own separate labels, or changing one
    // would change both.
    EXPECT_NE(a->label.get(), b->label.get());
}

TEST_F(ScenePrefabs, OverridesChangeFieldsByPathAndTheRootByDot) {
    // The keys of "override" are paths below the instance's root, with a dot for the root itself,
    // then the class, then the field. Fields that are not listed keep the prefab's values.
    addScene("S", R"({"objects": [{"prefab": "Crate", "name": "A", "override": {
        ".": {"Probe": {"f": 7, "text": "x", "obj": "./Lid/Text"}},
        "Lid/Text": {"Label": {"text": "open"}}}}]})");
    load("S");
    ASSERT_TRUE(errors.empty()) << errors[0];
    Probe* a = probeAt("A");
    EXPECT_EQ(a->f, 7.0f);
    EXPECT_EQ(a->text, "x");
    EXPECT_EQ(a->obj.get(), engine->scene()->findObject("A/Lid/Text"));
    // The override changed the label that the Probe already refers to, so the new text is seen
    // through the old reference.
    EXPECT_EQ(a->label->text, "open");
}

TEST_F(ScenePrefabs, AnInstanceAddsComponentsAndChildrenToItsRoot) {
    // Added components stand beside those of the prefab, so the root ends with both a Label and
    // its own Probe.
    addScene("S", R"({"objects": [{"prefab": "Crate", "name": "A",
        "components": [{"class": "Label", "text": "added"}],
        "children": [{"name": "Handle", "components": [{"class": "Probe", "obj": "./Lid"}]}]}]})");
    load("S");
    ASSERT_TRUE(errors.empty()) << errors[0];
    SceneObject* a = engine->scene()->findObject("A");
    ASSERT_NE(a->get<Label>(), nullptr);
    EXPECT_EQ(a->get<Label>()->text, "added");
    EXPECT_NE(a->get<Probe>(), nullptr);
    // Handle has no child called Lid. "./" starts from the root of the instance, not from the
    // object that holds the reference.
    EXPECT_EQ(probeAt("A/Handle")->obj.get(), engine->scene()->findObject("A/Lid"));
}

TEST_F(ScenePrefabs, PrefabsHoldPrefabsAndTheOutermostOverrideWins) {
    // A variant: the crate with other numbers.
    scenes.prefabs["Heavy"] = R"({"prefab": "Crate", "name": "Heavy",
        "override": {".": {"Probe": {"f": 5, "i": 2}}}})";
    // Two crates side by side; poking the pair adds to the left one only.
    scenes.prefabs["Pair"] = R"({"name": "Pair", "components": [{"class": "Probe",
        "onPoke": [{"target": "./Left", "class": "Probe", "op": "add", "arg": 1}]}],
      "children": [{"prefab": "Crate", "name": "Left"},
                   {"prefab": "Heavy", "name": "Right", "pos": [3, 0, 0]}]})";
    // Overrides are laid over each other from the inside out: for H the crate's f of 1 becomes 5
    // in Heavy and 9 in the scene, while i keeps Heavy's 2. The path Right/Lid/Text reaches from
    // the pair through a nested prefab.
    addScene("S", R"({"objects": [
      {"prefab": "Heavy", "name": "H", "override": {".": {"Probe": {"f": 9}}}},
      {"prefab": "Pair", "name": "P", "pos": [10, 0, 0],
       "override": {"Right/Lid/Text": {"Label": {"text": "right"}}}}]})");
    load("S");
    ASSERT_TRUE(errors.empty()) << errors[0];
    EXPECT_EQ(probeAt("H")->f, 9.0f);
    EXPECT_EQ(probeAt("H")->i, 2);
    EXPECT_EQ(probeAt("P/Right")->f, 5.0f);
    EXPECT_EQ(probeAt("P/Right")->label->text, "right");
    EXPECT_EQ(probeAt("P/Left")->label->text, "lid");
    // 10 from P, 3 from Right and 0 from the lid make 13 for x. Right's own position has taken the
    // place of the crate's 1, which would have made 14 if it were added.
    EXPECT_EQ(engine->scene()->findObject("P/Right/Lid")->position(), (Vec3{13, 1, 0}));
    probeAt("P")->poke();
    // The left crate goes from 1 to 2. The binding's "./Left" is resolved in the instance of Pair,
    // and the right crate keeps its 5.
    EXPECT_EQ(probeAt("P/Left")->f, 2.0f);
    EXPECT_EQ(probeAt("P/Right")->f, 5.0f);
}

// The prefabs a case needs besides the Crate, the scene that uses them, and the pieces the message
// must contain.
struct BadPrefab {
    std::map<std::string, std::string> prefabs;
    const char* scene;
    std::vector<std::string> mentions;
};

class BrokenPrefabs : public EngineTest, public ::testing::WithParamInterface<BadPrefab> {};

TEST_P(BrokenPrefabs, AreRefusedWithAMessageNamingSceneFilePrefabObjectAndField) {
    // The assignment replaces the whole map, so the Crate has to go in after it; the other way
    // round it would be lost. This class is not built on ScenePrefabs, so nothing else supplies
    // it.
    scenes.prefabs = GetParam().prefabs;
    scenes.prefabs["Crate"] = kCrate;
    expectRefused(GetParam().scene, GetParam().mentions);
}

// Egg and Hen hold each other, and the loader must report the chain Egg -> Hen -> Egg instead of
// expanding it without end. A fault in an override names both the scene and the prefab file, since
// the cause may lie in either. For nested prefabs the message walks outward, from Crate to the Two
// around it. A "./" reference in an object outside any prefab is refused, as there is no instance
// root to start from.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenPrefabs,
    ::testing::Values(
        BadPrefab{{},
                  R"({"objects": [{"prefab": "Ghost", "name": "G"}]})",
                  {"Bad.json", "\"G\"", "no prefab \"Ghost\""}},
        BadPrefab{{{"Egg", R"({"name": "Egg", "children": [{"prefab": "Hen"}]})"},
                   {"Hen", R"({"name": "Hen", "children": [{"prefab": "Egg"}]})"}},
                  R"({"objects": [{"prefab": "Egg"}]})",
                  {"Bad.json", "holds itself", "Egg -> Hen -> Egg"}},
        BadPrefab{
            {},
            R"({"objects": [{"prefab": "Crate", "override": {"Nope": {"Probe": {"f": 1}}}}]})",
            {"override \"Nope\"", "no object \"Nope\" in prefab \"Crate\""}},
        BadPrefab{
            {},
            R"({"objects": [{"prefab": "Crate", "override": {"Lid": {"Label": {"text": "a"}}}}]})",
            {"override \"Lid\"", "object \"Lid\" has no Label component"}},
        BadPrefab{{},
                  R"({"objects": [{"prefab": "Crate", "override": {".": {"Probe": {"fff": 1}}}}]})",
                  {"Bad.json", "prefabs/Crate.json", "class Probe has no field \"fff\""}},
        BadPrefab{{},
                  R"({"objects": [{"prefab": "Crate", "override": {".": {"Probe": {"f": "x"}}}}]})",
                  {"Probe.f", "expected a number"}},
        BadPrefab{{},
                  R"({"objects": [{"prefab": "Crate", "override": {".": {"Probe": 3}}}]})",
                  {"\"override\" must be"}},
        BadPrefab{{{"Odd", R"({"name": "Odd", "children": [{"name": "Inner",
                        "components": [{"class": "Probe", "fff": 1}]}]})"}},
                  R"({"objects": [{"prefab": "Odd"}]})",
                  {"Bad.json", "object \"Inner\" in prefab \"Odd\" (prefabs/Odd.json)",
                   "Probe has no field \"fff\""}},
        BadPrefab{
            {{"Lost", R"({"name": "Lost", "components": [{"class": "Probe", "obj": "./Nope"}]})"}},
            R"({"objects": [{"prefab": "Lost"}]})",
            {"prefabs/Lost.json", "Probe.obj", "no object \"./Nope\" in the prefab"}},
        BadPrefab{{{"Two", R"({"name": "Two", "children": [{"prefab": "Crate", "name": "C",
                        "override": {".": {"Probe": {"label": "./Lid"}}}}]})"}},
                  R"({"objects": [{"prefab": "Two"}]})",
                  {"in prefab \"Crate\" (prefabs/Crate.json) inside \"Two\" (prefabs/Two.json)",
                   "Probe.label", "has no Label"}},
        BadPrefab{
            {},
            R"({"objects": [{"name": "X", "components": [{"class": "Probe", "obj": "./Y"}]}]})",
            {"\"X\"", "names an object inside a prefab"}},
        BadPrefab{{{"Junk", "{\"name\": \"Junk\",\n ]"}},
                  R"({"objects": [{"prefab": "Junk"}]})",
                  {"prefabs/Junk.json", "broken JSON", "line 2"}},
        BadPrefab{{{"Huge", R"({"name": "Huge", "pos": [1e400, 0, 0]})"}},
                  R"({"objects": [{"prefab": "Huge"}]})",
                  {"prefabs/Huge.json", "broken JSON", "number overflow parsing '1e400'"}},
        BadPrefab{{{"List", "[1, 2]"}},
                  R"({"objects": [{"prefab": "List"}]})",
                  {"prefabs/List.json", "must be one object"}},
        BadPrefab{{},
                  R"({"objects": [{"prefab": "Crate", "colour": 2}]})",
                  {"unknown key \"colour\" in a prefab instance"}},
        BadPrefab{{},
                  R"({"objects": [{"prefab": "Crate", "children": {"name": "X"}}]})",
                  {"\"children\" must be a list"}},
        BadPrefab{{}, R"({"objects": [{"prefab": 4}]})", {"\"prefab\" must be the name"}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace
}  // namespace fh::test
