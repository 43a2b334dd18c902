#include "platform/sdl/first_window.h"

#include <algorithm>

namespace fh {

WindowRect firstWindowRect(int wantW, int wantH, const WindowRect& usable) {
    if (wantW <= 0 || wantH <= 0) return {usable.x, usable.y, 0, 0};
    if (usable.w <= 0 || usable.h <= 0) return {usable.x, usable.y, wantW, wantH};
    int w = wantW, h = wantH;
    if (wantW > usable.w || wantH > usable.h) {
        // Whole pixels throughout, so the shape is kept to the pixel.
        int roomW = usable.w * (100 - kFirstWindowMarginPercent) / 100;
        int roomH = usable.h * (100 - kFirstWindowMarginPercent) / 100;
        bool widthLimits = roomW * wantH <= roomH * wantW;
        w = widthLimits ? roomW : roomH * wantW / wantH;
        h = widthLimits ? roomW * wantH / wantW : roomH;
    }
    w = std::clamp(w, 1, usable.w);
    h = std::clamp(h, 1, usable.h);
    return {usable.x + (usable.w - w) / 2, usable.y + (usable.h - h) / 2, w, h};
}

}  // namespace fh
