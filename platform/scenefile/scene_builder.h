#pragma once
// Builds a scene from parsed JSON: objects and their components with
// their field values first, then the references between objects (object
// and component references, bindings) once every object exists. The first
// problem found is kept as a message naming the file, the object and the
// field.
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace fh {

class Engine;
class Scene;

// False with `error` set when the objects cannot be built or resolved.
bool buildSceneObjects(Engine& engine, Scene& scene, const nlohmann::json& objects,
                       const std::string& file, const std::string& textDir, std::string& error);

// A short form of a JSON value for messages.
std::string describeJson(const nlohmann::json& v);

}  // namespace fh
