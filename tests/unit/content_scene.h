#pragma once
// A game's own scene (content/scenes) built as the game builds it, with the
// scene library, its prefabs and the real components, for tests that check
// what the content itself holds: layout, marks, references.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content_files.h"
#include "game/register.h"
#include "platform/core/engine.h"
#include "platform/scenefile/scene_library.h"
#include "platform/scenefile/text_tables.h"
#include "platform/store/store.h"
#include "test_components.h"

namespace fh::test {

class ContentScene : public ::testing::Test {
protected:
    Registry registry;
    Store store;
    DebugLog log;
    SceneLibrary scenes{{(contentDir() / "scenes").string()}};
    std::unique_ptr<Engine> engine;
    std::vector<std::string> errors;

    ContentScene() {
        registerTestComponents(registry);
        registerGame(registry);
        scenes.setTextDir((contentDir() / "texts").string());
        engine = std::make_unique<Engine>(registry, store, log, scenes);
        std::string err;
        if (!loadTextTables((contentDir() / "texts").string(), engine->texts(), err))
            errors.push_back(err);
        engine->setErrorSink([this](const std::string& m) { errors.push_back(m); });
    }
    // Builds the scene and runs its start calls; false (with the error
    // recorded) when it does not load.
    bool load(const std::string& name) {
        engine->loadScene(name);
        engine->applyPendingLoad();
        return engine->scene() && errors.empty();
    }
    std::string error() const { return errors.empty() ? "" : errors.front(); }
    SceneObject* object(const std::string& nameOrPath) const {
        return engine->scene()->findObject(nameOrPath);
    }
};

}  // namespace fh::test
