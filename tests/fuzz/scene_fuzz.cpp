// The scene loader, from any text: the text is built as a scene, with the
// game's classes and content (prefabs, maps, animations, texts), its
// world built, and 60 frames run. A broken scene must be refused with a
// message; nothing may crash, assert or leak.
#include <memory>
#include <string>

#include "platform/animation/animation_system.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/physics/box2d/physics_system.h"
#include "platform/scenefile/scene_library.h"
#include "platform/store/store.h"
#include "tests/fuzz/fuzz_content.h"
#include "tests/fuzz/fuzz_target.h"

namespace fh::fuzz {
namespace {

// "Fuzz" is the input; any other scene (one the input's components ask
// for) comes from the game's own.
class FuzzScenes : public SceneProvider {
public:
    explicit FuzzScenes(std::string text) : text_(std::move(text)), game_({contentDir("scenes")}) {
        std::string error;
        game_.loadList(contentDir("scenes.json"), error);
        game_.setTextDir(contentDir("texts"));
    }
    std::unique_ptr<Scene> build(Engine& engine, const std::string& name,
                                 std::string& error) override {
        if (name != "Fuzz") return game_.build(engine, name, error);
        return SceneLibrary::buildFromText(
            engine, name, -1, text_, "fuzz.json", error, contentDir("texts"),
            [this](const std::string& prefab) { return game_.prefab(prefab); });
    }
    std::optional<std::string> nameAt(int index) const override { return game_.nameAt(index); }
    int indexOf(const std::string& name) const override { return game_.indexOf(name); }

private:
    std::string text_;
    SceneLibrary game_;
};

}  // namespace
}  // namespace fh::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace fh;
    fuzz::FuzzScenes scenes(std::string(reinterpret_cast<const char*>(data), size));
    Store store;
    DebugLog log;
    Engine engine(fuzz::gameRegistry(), store, log, scenes);
    engine.setErrorSink([](const std::string&) {});
    PhysicsSettings physicsSettings;
    physicsSettings.mapDir = fuzz::contentDir("maps");
    auto physics = makePhysicsSystem(physicsSettings);
    auto animation = makeAnimationSystem({fuzz::contentDir("animations")});
    engine.addSystem(physics.get());
    engine.addSystem(animation.get());
    engine.loadScene("Fuzz");
    engine.applyPendingLoad();
    for (int frame = 0; frame < 60 && engine.scene(); ++frame) engine.frame(1.0 / 60.0);
    engine.shutdown();
    engine.removeSystem(physics.get());
    engine.removeSystem(animation.get());
    return 0;
}
