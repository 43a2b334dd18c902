#pragma once
// Where the first window opens: the game's own size where the screen has
// room for it, else as large as the usable area allows (less a margin, in
// the game's shape), centred in that area. A window larger than the screen
// opens with every edge cut off when nothing resizes it (no window manager,
// small screens), so it is never larger than the area it is given.

namespace fh {

struct WindowRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// What a window manager draws around a window (title bar, edges), pixels.
struct WindowBorders {
    int top = 0, left = 0, bottom = 0, right = 0;
};

// Margin kept around a shrunken window, in percent of the usable width and
// height (both sides together).
constexpr int kFirstWindowMarginPercent = 10;

// The smallest window worth playing in, wide: the labels stay readable.
// Its height follows the game's shape.
constexpr int kMinWindowWidth = 480;

// WANT_W x WANT_H is the preferred size (its shape is kept); USABLE is the
// display's usable area in screen coordinates. An empty usable area (the
// display is unknown) gives the preferred size at USABLE's corner. A margin
// that would leave less than the smallest window is given up first, then
// the window is as large as the area allows. BORDERS, once the window
// manager has told them, are kept inside the area too: the rectangle is
// the window's own, without them.
WindowRect firstWindowRect(int wantW, int wantH, const WindowRect& usable,
                           const WindowBorders& borders = {});

// Whether WINDOW (its own rectangle) with its BORDERS lies inside USABLE.
bool frameInside(const WindowRect& window, const WindowBorders& borders, const WindowRect& usable);

// The size the player may shrink the window to: the smallest window in the
// game's shape, or the first window where the screen had no room for that.
WindowRect minimumWindowSize(int wantW, int wantH, const WindowRect& first);

}  // namespace fh
