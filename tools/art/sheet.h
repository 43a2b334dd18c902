#pragma once
// A contact sheet: every frame of every clip laid out in rows on a checker
// background, each cell marked with its origin line, for looking at art.
#include <vector>

#include "tools/art/model.h"
#include "tools/art/raster.h"

namespace fh::art {

// One row per clip (wrapped when wide), models one after another.
Image contactSheet(const std::vector<const Model*>& models, int zoom, int maxWidth = 2400);

}  // namespace fh::art
