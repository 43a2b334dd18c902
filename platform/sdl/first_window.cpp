#include "platform/sdl/first_window.h"

#include <algorithm>

namespace fh {

namespace {

// The largest WANT_W x WANT_H shape within ROOM_W x ROOM_H, in whole pixels
// throughout, so the shape is kept to the pixel.
WindowRect fitShape(int wantW, int wantH, int roomW, int roomH) {
    bool widthLimits =
        static_cast<long long>(roomW) * wantH <= static_cast<long long>(roomH) * wantW;
    int w = widthLimits ? roomW : static_cast<int>(static_cast<long long>(roomH) * wantW / wantH);
    int h = widthLimits ? static_cast<int>(static_cast<long long>(roomW) * wantH / wantW) : roomH;
    return {0, 0, w, h};
}

}  // namespace

WindowRect firstWindowRect(int wantW, int wantH, const WindowRect& usable) {
    if (wantW <= 0 || wantH <= 0) return {usable.x, usable.y, 0, 0};
    if (usable.w <= 0 || usable.h <= 0) return {usable.x, usable.y, wantW, wantH};
    WindowRect r{0, 0, wantW, wantH};
    if (wantW > usable.w || wantH > usable.h) {
        r = fitShape(wantW, wantH, usable.w * (100 - kFirstWindowMarginPercent) / 100,
                     usable.h * (100 - kFirstWindowMarginPercent) / 100);
        WindowRect least = minimumWindowSize(wantW, wantH, {0, 0, wantW, wantH});
        if (r.w < least.w || r.h < least.h)
            r = fitShape(wantW, wantH, std::min(least.w, usable.w), std::min(least.h, usable.h));
    }
    int w = std::clamp(r.w, 1, usable.w);
    int h = std::clamp(r.h, 1, usable.h);
    return {usable.x + (usable.w - w) / 2, usable.y + (usable.h - h) / 2, w, h};
}

WindowRect minimumWindowSize(int wantW, int wantH, const WindowRect& first) {
    if (wantW <= 0 || wantH <= 0) return {0, 0, 0, 0};
    int w = kMinWindowWidth;
    int h = static_cast<int>(static_cast<long long>(w) * wantH / wantW);
    return {0, 0, std::min(w, first.w), std::min(h, first.h)};
}

}  // namespace fh
