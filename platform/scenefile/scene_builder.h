#pragma once
// Builds a scene from parsed JSON: objects and their components with
// their field values first, then the references between objects (object
// and component references, bindings) once every object exists. The first
// problem found is kept as a message naming the file, the object and the
// field (and, for an object that comes from a prefab, the prefab's file).
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace fh {

class Engine;
class Scene;

// A prefab's file: where it was found (for messages) and its text.
struct PrefabText {
    std::string file;
    std::string text;
};
// Finds a prefab by name; nothing when there is none. An empty lookup has
// no prefabs at all.
using PrefabLookup = std::function<std::optional<PrefabText>(const std::string& name)>;

// False with `error` set when the objects cannot be built or resolved.
bool buildSceneObjects(Engine& engine, Scene& scene, const nlohmann::json& objects,
                       const std::string& file, const std::string& textDir,
                       const PrefabLookup& prefabs, std::string& error);

// A short form of a JSON value for messages.
std::string describeJson(const nlohmann::json& v);

}  // namespace fh
