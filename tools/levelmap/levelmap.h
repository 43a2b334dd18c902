#pragma once
// Level maps drawn as text. A layout file (content/maps/NAME.txt) draws the
// solid tiles of a level one character per tile; fh-levelmap turns it into
// the Tiled JSON map the game loads (content/maps/NAME.json), choosing the
// tile of each cell from its neighbours, so a layout never names tile ids:
//
//   # Level 4: stepping stones over the sunset hills.   <- comments first
//   tileset meadow
//   rows
//   WWWW......................==..
//   WWWW######....####....######..
//
//   '.' or ' '  nothing            '#'  ground: its top row gets the grass
//   '='  a thin platform             (and the edge tiles where the ground
//   'W'  a wall block                 ends), the rows below the fill
//   'R'  a roof: ground hanging from above, drawn upside down
//
// The map's first row is the top of the level; the scene places the map
// (the Level object's pos is the top-left corner's world position minus
// the map's height, as Tiled maps are drawn from their bottom-left).
#include <string>
#include <vector>

namespace fh::levelmap {

struct Layout {
    std::string tileset;
    std::vector<std::string> rows;  // all of one width
};

// Reads a layout; false with `error` naming the line when it is broken.
bool parseLayout(const std::string& text, Layout& out, std::string& error);

// The tile ids (Tiled gids, first gid 1) of each cell, row by row from the top.
std::vector<int> tileIds(const Layout& layout);

// The map as the game reads it, in the repository's one-row-per-line form.
std::string tiledJson(const Layout& layout);

// A Tiled map (its "solid" layer) back as a layout; false with `error` when
// its tiles are not ones a layout can draw.
bool layoutFromTiled(const std::string& json, Layout& out, std::string& error);

// The layout text of a layout (comments are not kept).
std::string layoutText(const Layout& layout);

// A whole file; false when it cannot be read.
bool readTextFile(const std::string& path, std::string& out);

}  // namespace fh::levelmap
