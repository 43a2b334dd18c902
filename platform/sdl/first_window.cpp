/*
 * Works out window rectangles from numbers alone, without calling the window system or keeping
 * state. firstWindowRect() takes the borders off the area, shrinks the wanted size through
 * fitShape() if either side is too long, and centres the result.
 */
#include "platform/sdl/first_window.h"

#include <algorithm>

namespace fh {

namespace {

// The largest WANT_W x WANT_H shape within ROOM_W x ROOM_H, in whole pixels
// throughout, so the shape is kept to the pixel.
WindowRect fitShape(int wantW, int wantH, int roomW, int roomH) {
    // Compares roomW/wantW with roomH/wantH by cross-multiplying, in long long so the products
    // cannot overflow. For 1280x720 in 1000x700, 720000 <= 896000, so the width limits and the
    // height is 562, rounded down.
    bool widthLimits =
        static_cast<long long>(roomW) * wantH <= static_cast<long long>(roomH) * wantW;
    int w = widthLimits ? roomW : static_cast<int>(static_cast<long long>(roomH) * wantW / wantH);
    int h = widthLimits ? static_cast<int>(static_cast<long long>(roomW) * wantH / wantW) : roomH;
    return {0, 0, w, h};
}

}  // namespace

WindowRect firstWindowRect(int wantW, int wantH, const WindowRect& whole,
                           const WindowBorders& borders) {
    if (wantW <= 0 || wantH <= 0) return {whole.x, whole.y, 0, 0};
    if (whole.w <= 0 || whole.h <= 0) return {whole.x, whole.y, wantW, wantH};
    // The room for the window itself; borders that leave none are ignored.
    WindowRect usable{whole.x + borders.left, whole.y + borders.top,
                      whole.w - borders.left - borders.right,
                      whole.h - borders.top - borders.bottom};
    if (usable.w <= 0 || usable.h <= 0) usable = whole;
    WindowRect r{0, 0, wantW, wantH};
    if (wantW > usable.w || wantH > usable.h) {
        // For 1280x720 in a usable 1200x700 the room less the margin is 1080x630, which gives
        // 1080x607, placed 60 and 46 pixels in.
        r = fitShape(wantW, wantH, usable.w * (100 - kFirstWindowMarginPercent) / 100,
                     usable.h * (100 - kFirstWindowMarginPercent) / 100);
        // Passing the wanted size as the first window caps the minimum at it, so a small game is
        // not enlarged.
        WindowRect least = minimumWindowSize(wantW, wantH, {0, 0, wantW, wantH});
        // In a usable 500x400 the margin would leave 450x253, below the minimum 480x270, so the
        // window becomes 480x270.
        if (r.w < least.w || r.h < least.h)
            r = fitShape(wantW, wantH, std::min(least.w, usable.w), std::min(least.h, usable.h));
    }
    // Rounding down can turn a side of a very flat or narrow shape into 0; a window needs at least
    // one pixel.
    int w = std::clamp(r.w, 1, usable.w);
    int h = std::clamp(r.h, 1, usable.h);
    return {usable.x + (usable.w - w) / 2, usable.y + (usable.h - h) / 2, w, h};
}

// Edges that just touch the area's edges count as inside.
bool frameInside(const WindowRect& window, const WindowBorders& borders, const WindowRect& usable) {
    return window.x - borders.left >= usable.x && window.y - borders.top >= usable.y &&
           window.x + window.w + borders.right <= usable.x + usable.w &&
           window.y + window.h + borders.bottom <= usable.y + usable.h;
}

WindowRect minimumWindowSize(int wantW, int wantH, const WindowRect& first) {
    if (wantW <= 0 || wantH <= 0) return {0, 0, 0, 0};
    int w = kMinWindowWidth;
    // For 1280x720 this gives 480 * 720 / 1280 = 270.
    int h = static_cast<int>(static_cast<long long>(w) * wantH / wantW);
    return {0, 0, std::min(w, first.w), std::min(h, first.h)};
}

}  // namespace fh
