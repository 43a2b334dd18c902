#pragma once
// Where controls of a screen canvas are on the screen. Shared by drawing
// and touch handling, so what a finger hits is what the player sees.
//
// The canvas scales with the screen's height (reference 1080 pixels tall):
// a button anchored to the left edge stays at the left edge on 4:3 and on
// 21:9 screens alike. A control's UiRect anchors it to a point of its parent
// control (or of the screen), and the object's position offsets it in
// reference pixels, y up. Without a UiRect a control sits at its parent's
// centre plus its position, 100 reference pixels square times its scale.
#include "platform/core/object.h"

namespace fh {

class Canvas;

struct ScreenRect {
    float x = 0, y = 0, w = 0, h = 0;  // pixels, y down, x/y the top-left corner
    bool contains(float px, float py, float pad = 0) const {
        return px >= x - pad && px <= x + w + pad && py >= y - pad && py <= y + h + pad;
    }
    float cx() const { return x + w / 2; }
    float cy() const { return y + h / 2; }
};

struct ScreenSize {
    float w = 1920, h = 1080;
};

// Where the game is drawn in a window of w x h pixels: all of it ("fit"),
// or with `integer` the largest whole multiple of the reference 1280x720
// that fits, centred between bars (crisp pixels); a window smaller than
// one multiple is fitted.
ScreenRect gameArea(int w, int h, bool integer);

// The canvas the object belongs to (itself or its nearest ancestor), or null.
Canvas* canvasOf(const SceneObject& o);
// Pixels per reference pixel for this screen.
float canvasScale(const Canvas& c, ScreenSize screen);
// The control's rectangle on a screen canvas.
ScreenRect controlRect(const SceneObject& o, ScreenSize screen);

}  // namespace fh
