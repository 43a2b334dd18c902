/*
 * Turns scene and prefab names into files in the scene folders, and scene text into a live Scene.
 * build() resolves the name, reads the file and hands the text to buildFromText(), which checks
 * the JSON, its depth, its format and its top-level keys around creating the Scene that
 * buildSceneObjects() fills. Prefabs reach the builder through a lookup function, so the static
 * functions need no library object. loadList() fills the list that build indexes count into; a
 * scene outside that list can still be built and gets index -1. Failures return null or false with
 * `error` set.
 */
#include "platform/scenefile/scene_library.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/component.h"
#include "platform/core/files.h"
#include "platform/core/load_limits.h"
#include "platform/scenefile/scene_builder.h"

namespace fh {

using nlohmann::json;
namespace fs = std::filesystem;

SceneLibrary::SceneLibrary(std::vector<std::string> sceneDirs) : dirs_(std::move(sceneDirs)) {}

bool SceneLibrary::loadList(const std::string& listFile, std::string& error) {
    std::string text;
    if (!readWholeFile(listFile, text)) {
        error = listFile + ": cannot read the scene list";
        return false;
    }
    // Parsing without exceptions gives a discarded value on broken text. The tests below run in
    // this order because indexing "scenes" is only valid once the value is known to be an object
    // holding that key.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("scenes") || !j["scenes"].is_array()) {
        error = listFile + ": the scene list must be {\"scenes\": [\"Name\", ...]}";
        return false;
    }
    // Cleared only now, so a file that cannot be read or has the wrong shape leaves the earlier
    // list in place.
    list_.clear();
    for (auto& s : j["scenes"]) {
        if (!s.is_string()) {
            error = listFile + ": scene names must be texts, got " + describeJson(s);
            return false;
        }
        list_.push_back(s);
    }
    return true;
}

std::optional<std::string> SceneLibrary::firstScene() const {
    if (list_.empty()) return std::nullopt;
    return list_.front();
}

// Nothing for an index outside the list, including the -1 that indexOf() gives for an unlisted
// scene. With three names, 0 to 2 are valid and 3 is not.
std::optional<std::string> SceneLibrary::nameAt(int buildIndex) const {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(list_.size())) return std::nullopt;
    return list_[buildIndex];
}

// The first match counts, so a name listed twice has the lower index.
int SceneLibrary::indexOf(const std::string& name) const {
    for (size_t i = 0; i < list_.size(); ++i)
        if (list_[i] == name) return static_cast<int>(i);
    return -1;
}

namespace {
// Scene and prefab names are plain names, never paths: keeps a script, a
// scene list or a scene from reaching files outside their folders.
bool plainName(const std::string& name) {
    // The empty test must come first, because front() needs at least one character. The dot test
    // also turns away "..", which has no slash to catch it.
    return !name.empty() && name.find_first_of("/\\") == std::string::npos && name.front() != '.';
}

bool isFile(const fs::path& p) {
    // With an error code the query does not throw: a path that cannot be examined counts as no
    // file and the search goes on.
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}
}  // namespace

// The order of the folders decides: a scene in an earlier folder hides one of the same name in a
// later folder.
std::optional<std::string> SceneLibrary::fileFor(const std::string& name) const {
    if (!plainName(name)) return std::nullopt;
    for (auto& d : dirs_) {
        fs::path p = fs::path(d) / (name + ".json");
        if (isFile(p)) return p.string();
    }
    return std::nullopt;
}

std::optional<PrefabText> SceneLibrary::prefab(const std::string& name) const {
    if (!plainName(name)) return std::nullopt;
    for (auto& d : dirs_) {
        fs::path dir(d);
        // A trailing slash leaves the path without a file name, and parent_path() would then only
        // strip the slash. Without this step the second place below would be
        // content/scenes/prefabs again instead of content/prefabs.
        if (!dir.has_filename()) dir = dir.parent_path();  // "content/scenes/"
        // For "Goblin" and the folder content/scenes this tries
        // content/scenes/prefabs/Goblin.json, then content/prefabs/Goblin.json. A file that exists
        // but cannot be read is passed over like a missing one.
        for (fs::path p : {dir / "prefabs" / (name + ".json"),
                           dir.parent_path() / "prefabs" / (name + ".json")}) {
            PrefabText t{p.lexically_normal().string(), ""};
            if (isFile(p) && readWholeFile(p.string(), t.text)) return t;
        }
    }
    return std::nullopt;
}

std::string SceneLibrary::textDirFor(const std::string& sceneFile) const {
    // A folder of test scenes brings its own texts in its subfolder "texts".
    fs::path own = fs::path(sceneFile).parent_path() / "texts";
    // For content/scenes/Menu.json the folder tested is content/scenes/texts. If it is no
    // directory or cannot be examined, the folder given to setTextDir() is used, which is empty
    // until that is called.
    std::error_code ec;
    if (fs::is_directory(own, ec)) return own.string();
    return textDir_;
}

std::unique_ptr<Scene> SceneLibrary::build(Engine& engine, const std::string& name,
                                           std::string& error) {
    auto file = fileFor(name);
    if (!file) {
        error = "no scene \"" + name + "\" (looked for " + name + ".json in the scene folders)";
        return nullptr;
    }
    std::string text;
    if (!readWholeFile(*file, text)) {
        error = *file + ": cannot read the file";
        return nullptr;
    }
    return buildFromText(engine, name, indexOf(name), text, *file, error, textDirFor(*file),
                         [this](const std::string& n) { return prefab(n); });
}

// There is no scene file to look beside here, so texts come from the folder of setTextDir() and
// not through textDirFor().
bool SceneLibrary::addPrefab(Engine& engine, Scene& scene, const std::string& prefab,
                             std::string& error) {
    return addPrefabTo(
        engine, scene, prefab, [this](const std::string& n) { return this->prefab(n); }, error,
        textDir_);
}

bool SceneLibrary::addPrefabTo(Engine& engine, Scene& scene, const std::string& prefab,
                               const PrefabLookup& prefabs, std::string& error,
                               const std::string& textDir) {
    // The same JSON a scene file would hold, so both go through one builder: "Goblin" gives
    // [{"prefab": "Goblin", "name": "Goblin"}]. The clean-up below finds the instance by this
    // name.
    const json objects = json::array({{{"prefab", prefab}, {"name", prefab}}});
    const std::string file = "the instance of prefab \"" + prefab + "\" added to " + scene.name();
    if (buildSceneObjects(engine, scene, objects, file, textDir, prefabs, error)) return true;
    // The objects built before the problem are hidden at once, so none of
    // them starts, and removed at the end of the frame.
    SceneObject* added = nullptr;
    for (SceneObject* o : scene.objects())
        if (!o->parent() && o->name() == prefab && !o->destroyed()) added = o;
    if (added) {
        added->hide();
        scene.destroy(*added, 0);
    }
    return false;
}

std::unique_ptr<Scene> SceneLibrary::buildFromText(Engine& engine, const std::string& name,
                                                   int buildIndex, const std::string& text,
                                                   const std::string& file, std::string& error,
                                                   const std::string& textDir,
                                                   const PrefabLookup& prefabs) {
    json j;
    try {
        j = json::parse(text);
    } catch (const json::parse_error& e) {
        // parse_error derives from json::exception, so it has to be caught first; only it carries
        // the byte offset that becomes a position in the text.
        error = file + ": broken JSON at " + textPosition(text, e.byte) + ": " + e.what();
        return nullptr;
    } catch (const json::exception& e) {
        error = file + ": broken JSON: " + parserReason(e.what());  // a number no double holds
        return nullptr;
    }
    // Checked before buildSceneObjects() gets the value, so too deep a nesting ends in a message
    // here.
    if (limits::deeperThan(j, limits::kMaxJsonDepth)) {
        error = file + ": lists and objects nest more than " +
                std::to_string(limits::kMaxJsonDepth) + " levels deep";
        return nullptr;
    }
    // The format first: a newer file may not be laid out as this build expects.
    if (j.is_object() && j.contains("format")) {
        const json& f = j["format"];
        // The type test guards get(), which would throw on a text. 1.0 is refused as well, since
        // the parser stores it as a floating-point number.
        if (!f.is_number_integer() || f.get<int64_t>() < 1) {
            error = file + ": \"format\" must be a whole number from 1, got " + f.dump();
            return nullptr;
        }
        if (f.get<int64_t>() > kSceneFormat) {
            error = file + ": scene format " + f.dump() + " is newer than this game reads (" +
                    std::to_string(kSceneFormat) + " at most)";
            return nullptr;
        }
    }
    // The scene is owned here until the end, so each failing return below also destroys whatever
    // was built into it.
    auto scene = std::make_unique<Scene>(engine, name, buildIndex);
    if (!j.is_object() || !j.contains("objects")) {
        error = file + ": a scene file must be {\"objects\": [...]}";
        return nullptr;
    }
    // Unknown keys are errors, not ignored, so a misspelt key such as "Format" is reported instead
    // of silently having no effect.
    for (auto& [key, v] : j.items())
        if (key != "objects" && key != "comment" && key != "format") {
            error = file + ": unknown key \"" + key + "\" at the top of the scene";
            return nullptr;
        }
    if (!buildSceneObjects(engine, *scene, j["objects"], file, textDir, prefabs, error))
        return nullptr;
    return scene;
}

}  // namespace fh
