/*
 * Turns SDL mouse and finger events into down, move and up calls on the touch router. Mouse
 * positions pass through toPixels, while finger positions are scaled in handle itself; both end
 * relative to the corner of area_, so the area must be up to date before events are handled.
 */
#include "platform/sdl/input_pointer.h"

namespace fh {

// With a window 800 wide, an output 1600 wide and area_.x at 100, wx 400 gives 400 * 1600 / 800 -
// 100 = 700. A window size of zero skips the scaling, which would divide by zero. Nothing is
// clamped: a point left of the area comes out negative.
void PointerInput::toPixels(int wx, int wy, float& x, float& y) const {
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    x = ww > 0 ? static_cast<float>(wx) * pw / ww : static_cast<float>(wx);
    y = wh > 0 ? static_cast<float>(wy) * ph / wh : static_cast<float>(wy);
    x -= static_cast<float>(area_.x);
    y -= static_cast<float>(area_.y);
}

// True also for events that are dropped, such as a right click or the mouse copy of a touch.
bool PointerInput::handle(const SDL_Event& e) {
    float x = 0, y = 0;
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches also arrive as fingers; their mouse copies would press twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                return true;
            toPixels(e.button.x, e.button.y, x, y);
            if (e.type == SDL_MOUSEBUTTONDOWN)
                router_.fingerDown(TouchRouter::kMouse, x, y);
            else
                router_.fingerUp(TouchRouter::kMouse, x, y);
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            toPixels(e.motion.x, e.motion.y, x, y);
            router_.fingerMove(TouchRouter::kMouse, x, y);  // ignored unless the button is down
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions are 0..1 of the window: scale to the pixels drawn.
            int pw = 0, ph = 0;
            SDL_GetRendererOutputSize(renderer_, &pw, &ph);
            x = e.tfinger.x * pw - static_cast<float>(area_.x);
            y = e.tfinger.y * ph - static_cast<float>(area_.y);
            auto id = static_cast<TouchRouter::FingerId>(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN)
                router_.fingerDown(id, x, y);
            else if (e.type == SDL_FINGERMOTION)
                router_.fingerMove(id, x, y);
            else
                router_.fingerUp(id, x, y);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace fh
