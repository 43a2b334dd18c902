#pragma once
// Scenes are JSON files: content/scenes/NAME.json. The scene list
// (content/scenes.json) gives each scene its build index; the first scene of
// the list is the one the app opens.
//
// A scene file:
//   { "format": 1,
//     "objects": [ { "name": "Records", "tag": "Not", "shown": true,
//                    "pos": [0, 0, 0], "rot": [0, 0, 0], "scale": [1, 1, 1],
//                    "components": [ { "class": "BankMny", "Coin": 0,
//                                      "CoinsText": "CoinLabel" } ],
//                    "children": [ ... ] } ] }
// A component's keys other than "class" and "enabled" are its fields.
// References name an object (unique name, or a path "Parent/Child");
// bindings are { "target": OBJECT, "class": CLASS, "op": OP, "arg": N }.
//
// An object may instead be an instance of a prefab (scene_builder.h,
// prefab_instances.cpp): {"prefab": "Goblin", "name": "Goblin1", "pos": [...],
// "override": {"Bar": {"Slider": {"maxValue": 60}}}}. The prefabs of a scene
// folder are the files NAME.json in its subfolder "prefabs" or, next to it,
// in a folder "prefabs" (content/scenes -> content/prefabs); every scene
// folder's prefabs can be used by every scene.
//
// "format" is the version of this layout: a file without one is format 1,
// and a file of a newer format than kSceneFormat is refused by name rather
// than half read.
//
// Every name is checked when the scene loads. A broken file is rejected as
// a whole with a message naming the file, the object and the field.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/engine.h"
#include "platform/scenefile/scene_builder.h"

namespace fh {

// The newest scene file format this build reads.
inline constexpr int kSceneFormat = 1;

class SceneLibrary : public SceneProvider {
public:
    // sceneDirs are searched in order for NAME.json.
    SceneLibrary(std::vector<std::string> sceneDirs);

    // Reads the scene list; false with `error` set when it is unusable.
    bool loadList(const std::string& listFile, std::string& error);
    const std::vector<std::string>& list() const { return list_; }
    std::optional<std::string> firstScene() const;

    std::unique_ptr<Scene> build(Engine& engine, const std::string& name,
                                 std::string& error) override;
    std::optional<std::string> nameAt(int buildIndex) const override;
    int indexOf(const std::string& name) const override;
    bool addPrefab(Engine& engine, Scene& scene, const std::string& prefab,
                   std::string& error) override;
    // Adds an instance of a prefab found by `prefabs`, named as the prefab,
    // to a live scene; a prefab that cannot be built leaves nothing behind.
    static bool addPrefabTo(Engine& engine, Scene& scene, const std::string& prefab,
                            const PrefabLookup& prefabs, std::string& error,
                            const std::string& textDir = "");

    // Builds a scene from JSON text; `file` is used in messages.
    static std::unique_ptr<Scene> buildFromText(Engine& engine, const std::string& name,
                                                int buildIndex, const std::string& text,
                                                const std::string& file, std::string& error,
                                                const std::string& textDir = "",
                                                const PrefabLookup& prefabs = {});
    // Where text assets (dialogues) are read from: content/texts. A scene
    // folder with a subfolder "texts" (a folder of test scenes) reads its
    // scenes' texts from there instead.
    void setTextDir(std::string dir) { textDir_ = std::move(dir); }
    std::string textDirFor(const std::string& sceneFile) const;
    std::optional<std::string> fileFor(const std::string& name) const;
    // The prefab NAME from the prefab folders of the scene folders.
    std::optional<PrefabText> prefab(const std::string& name) const;

private:
    std::vector<std::string> dirs_;
    std::vector<std::string> list_;
    std::string textDir_;
};

}  // namespace fh
