/*
 * Tests put JSON into a map by scene name, and the engine asks the provider to build from it when
 * a load is applied. Errors the engine reports are gathered in `errors`, so a test checks them
 * after loading instead of failing at once. Scenes have to be added before the load that names
 * them.
 */
#pragma once
// An engine with an in-memory store and scenes given as JSON text.
#include <gtest/gtest.h>

#include <map>

#include "platform/core/engine.h"
#include "platform/scenefile/scene_library.h"
#include "platform/store/store.h"
#include "test_components.h"

namespace fh::test {

class TextScenes : public SceneProvider {
public:
    std::map<std::string, std::string> texts;
    std::map<std::string, std::string> prefabs;  // by name; "NAME.json" in messages
    // Scene indices are positions here; a scene in `texts` alone still builds by name, but with
    // index -1.
    std::vector<std::string> order;
    std::unique_ptr<Scene> build(Engine& e, const std::string& name, std::string& error) override {
        auto it = texts.find(name);
        if (it == texts.end()) {
            error = "no scene " + name;
            return nullptr;
        }
        return SceneLibrary::buildFromText(
            e, name, indexOf(name), it->second, name + ".json", error, "",
            [this](const std::string& p) -> std::optional<PrefabText> {
                // Looked up during the build, so a prefab may be added at any time before its
                // scene loads.
                auto found = prefabs.find(p);
                if (found == prefabs.end()) return std::nullopt;
                return PrefabText{"prefabs/" + p + ".json", found->second};
            });
    }
    std::optional<std::string> nameAt(int i) const override {
        if (i < 0 || i >= static_cast<int>(order.size())) return std::nullopt;
        return order[i];
    }
    int indexOf(const std::string& name) const override {
        for (size_t i = 0; i < order.size(); ++i)
            if (order[i] == name) return static_cast<int>(i);
        return -1;
    }
};

// The engine over `Scenes`, a TextScenes or one that changes how they build.
template <class Scenes>
class EngineTestOf : public ::testing::Test {
protected:
    Registry registry;
    Store store;
    DebugLog log;
    Scenes scenes;
    // Declared after the four objects it is built on, so it is destroyed before them.
    std::unique_ptr<Engine> engine;
    std::vector<std::string> errors;

    EngineTestOf() {
        registerTestComponents(registry);
        engine = std::make_unique<Engine>(registry, store, log, scenes);
        engine->setErrorSink([this](const std::string& m) { errors.push_back(m); });
        // Cleared last, so a test starts with an empty journal.
        journal().clear();
    }
    void addScene(const std::string& name, const std::string& json) {
        // Adding a name again replaces its text, while indexOf keeps giving its first position.
        scenes.texts[name] = json;
        scenes.order.push_back(name);
    }
    void load(const std::string& name) {
        // Applies the load at once, without running a frame.
        engine->loadScene(name);
        engine->applyPendingLoad();
    }
    void frames(int n = 1) {
        // Fixed steps: frames(30) advances half a second.
        for (int k = 0; k < n; ++k) engine->frame(1.0 / 60.0);
    }
    // A broken scene is refused as a whole: the scene before stays, and the
    // one message names everything in `mentions`.
    void expectRefused(const std::string& text, const std::vector<std::string>& mentions) {
        addScene("S", R"({"objects": []})");
        addScene("Bad", text);
        load("S");
        engine->loadScene("Bad");
        frames(1);
        EXPECT_EQ(engine->scene()->name(), "S");
        // Counts every error since the fixture was built, so call this once per test, before
        // anything else reports one.
        ASSERT_EQ(errors.size(), 1u);
        for (auto& m : mentions) EXPECT_NE(errors[0].find(m), std::string::npos) << errors[0];
    }
    Probe* probe(const std::string& objectName) {
        // Needs a loaded scene; null means no such object or no Probe on it.
        SceneObject* o = engine->scene()->findObject(objectName);
        return o ? o->get<Probe>() : nullptr;
    }
};

using EngineTest = EngineTestOf<TextScenes>;

}  // namespace fh::test
