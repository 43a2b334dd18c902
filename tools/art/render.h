#pragma once
// Draws one frame of a model: poses the bones, then paints the visible parts
// in draw order, each shape as fill, second tones and outline.
#include <string>
#include <vector>

#include "tools/art/model.h"
#include "tools/art/raster.h"

namespace fh::art {

const Canvas& canvasOf(const Model& model, const Clip* clip);

// clip may be null: the rest pose on the model's canvas.
Image renderFrame(const Model& model, const Clip* clip, int frame);

// The image cut down to its painted pixels plus `margin`, and where the
// origin lands in it (an empty image keeps one transparent pixel).
struct Trimmed {
    Image image;
    Vec2 origin;
};
Trimmed trimmed(const Image& image, Vec2 origin, int margin);

// One output image: its name within the atlas ("mharb/run/3", "button/normal",
// "coin") and how to draw it.
struct FrameJob {
    std::string name;
    const Clip* clip = nullptr;
    int frame = 0;
};
std::vector<FrameJob> frameJobs(const Model& model);

}  // namespace fh::art
