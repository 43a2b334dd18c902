#pragma once
// A level at a glance in text: its layout with the scene's objects drawn
// over it (coins, chests, traps, enemies, gates, the goal), for reviewing a
// level without starting the game.
#include <string>

namespace fh::levelmap {

// The overview of a scene file, reading its map's layout (or map) from
// mapDir; false with `error` set when the scene or its map cannot be read.
bool sceneOverview(const std::string& sceneFile, const std::string& mapDir, std::string& out,
                   std::string& error);

}  // namespace fh::levelmap
