#pragma once
// A call of a bound operation, as set in a scene: a button's click, an
// animation event. Resolved and checked when the scene loads.
#include <string>

namespace fh {

class Component;
struct OpInfo;

struct Binding {
    // As written in the scene file.
    std::string targetObject;  // empty: the object that holds the binding
    std::string targetClass;
    std::string op;
    bool hasArg = false;
    float arg = 0;
    // Filled when the scene resolves its references.
    Component* target = nullptr;
    const OpInfo* opInfo = nullptr;

    // Runs the operation if its target is still live; false when it is not.
    bool invoke() const;
};

}  // namespace fh
