#include "platform/sdl/sdl_app.h"

#include <SDL.h>

#include <cstdio>

#include "platform/core/engine.h"
#include "platform/sdl/ui_draw.h"
#include "platform/store/store.h"

namespace fh {

namespace {

std::optional<Key> keyOf(SDL_Keycode k) {
    switch (k) {
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_a:
            return Key::A;
        case SDLK_d:
            return Key::D;
        case SDLK_UP:
            return Key::Up;
        case SDLK_w:
            return Key::W;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_e:
            return Key::E;
        case SDLK_ESCAPE:
            return Key::Escape;
        default:
            return std::nullopt;
    }
}

}  // namespace

int runWindow(Engine& engine, Store& store, const WindowOptions& opt) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "fourheroes: cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_Window* window =
        SDL_CreateWindow(opt.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         opt.width, opt.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        std::fprintf(stderr, "fourheroes: cannot open a window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::fprintf(stderr, "fourheroes: cannot draw in the window: %s\n", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }
    {
        UiDrawer ui(renderer, opt.fontPath);
        Uint64 last = SDL_GetPerformanceCounter();
        const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
        bool running = true;
        while (running && !engine.quitRequested()) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
                switch (e.type) {
                    case SDL_QUIT:
                        running = false;
                        break;
                    case SDL_KEYDOWN:
                    case SDL_KEYUP:
                        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 &&
                            !e.key.repeat) {
                            bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
                            SDL_SetWindowFullscreen(window,
                                                    full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                        } else if (auto k = keyOf(e.key.keysym.sym)) {
                            engine.input().setKey(*k, e.type == SDL_KEYDOWN);
                        }
                        break;
                    case SDL_MOUSEBUTTONDOWN:
                        if (e.button.button == SDL_BUTTON_LEFT && engine.scene())
                            ui.click(*engine.scene(), engine, e.button.x, e.button.y);
                        break;
                    case SDL_APP_WILLENTERBACKGROUND:
                        store.flushNow();
                        break;
                    case SDL_WINDOWEVENT:
                        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) store.flushAsync();
                        break;
                    default:
                        break;
                }
            }
            Uint64 now = SDL_GetPerformanceCounter();
            double dt = static_cast<double>(now - last) / freq;
            last = now;
            engine.frame(dt);
            SDL_SetRenderDrawColor(renderer, 24, 28, 48, 255);
            SDL_RenderClear(renderer);
            int w = 0, h = 0;
            SDL_GetRendererOutputSize(renderer, &w, &h);
            if (engine.scene()) ui.draw(*engine.scene(), w, h);
            SDL_RenderPresent(renderer);
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace fh
