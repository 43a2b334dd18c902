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

private:
    TouchRouter& router_;
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    void toPixels(int wx, int wy, float& x, float& y) const;
};

}  // namespace fh
