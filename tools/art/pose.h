#pragma once
// Samples a clip's keys at a frame and poses the bone hierarchy.
#include <optional>
#include <vector>

#include "tools/art/geom.h"
#include "tools/art/model.h"

namespace fh::art {

struct FramePose {
    std::vector<Channels> bones;  // one per bone
    std::vector<bool> shown;      // one per part
    std::vector<double> z;        // one per part
    double alpha = 1;
    std::optional<ColorRef> tint;
    double tintAmount = 0;
};

// The rest pose with every part at its defaults; clip may be null.
FramePose samplePose(const Model& model, const Clip* clip, int frame);

// Each bone's transform from its own space to art space (y up, origin at art 0,0).
std::vector<Affine> boneTransforms(const Model& model, const std::vector<Channels>& channels);

}  // namespace fh::art
