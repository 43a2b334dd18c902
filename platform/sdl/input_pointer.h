#pragma once
// The mouse and the fingers, into the touch router in renderer pixels: on
// HiDPI screens the window's coordinates are smaller than the pixels drawn.
#include <SDL.h>

#include "platform/ui/touch_router.h"

namespace fh {

class PointerInput {
public:
    PointerInput(TouchRouter& router, SDL_Window* window, SDL_Renderer* renderer)
        : router_(router), window_(window), renderer_(renderer) {}
    // False when the event is neither a mouse nor a finger event.
    bool handle(const SDL_Event& e);
    // Where the game is drawn inside the renderer's pixels (the scaling mode
    // may leave bars around it): positions are taken relative to it.
    void setArea(SDL_Rect area) { area_ = area; }

private:
    TouchRouter& router_;
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SDL_Rect area_{0, 0, 0, 0};
    void toPixels(int wx, int wy, float& x, float& y) const;
};

}  // namespace fh
