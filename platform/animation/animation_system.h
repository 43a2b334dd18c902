#pragma once
// Plays the Animators of the scene: after the frame ticks it runs each
// state machine's transitions, advances its clip on scaled time, calls the
// clip's events on the object's components and shows the frame on the
// object's SpriteRenderer. Controller files are read once per system.
#include <memory>
#include <string>

#include "platform/core/engine.h"

namespace fh {

struct AnimationSettings {
    // Folder of the controller files, NAME.json for Animator.controller
    // NAME. Messages name files as dir/NAME.json.
    std::string dir = "content/animations";
};

std::unique_ptr<System> makeAnimationSystem(AnimationSettings settings = {});

}  // namespace fh
