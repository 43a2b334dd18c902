#include "platform/sdl/sdl_app.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "platform/core/engine.h"
#include "platform/sdl/first_window.h"
#include "platform/sdl/input_keys.h"
#include "platform/sdl/input_pad.h"
#include "platform/sdl/input_pointer.h"
#include "platform/store/prefs.h"
#include "platform/store/store.h"
#include "platform/ui/back_key.h"
#include "platform/ui/input_recorder.h"
#include "platform/ui/layout.h"
#include "platform/ui/touch_router.h"

namespace fh {

namespace {

constexpr double kFrameSeconds = 1.0 / 60;
// How many frames a shown window waits for the window manager's frame.
constexpr int kFrameWaits = 60;

// Holds the loop to 60 frames a second when presenting does not wait for
// the display: no vsync, the software renderer (which claims vsync but does
// not wait), or a display faster than 60 Hz.
class FramePacer {
public:
    explicit FramePacer(bool vsync)
        : vsync_(vsync),
          freq_(SDL_GetPerformanceFrequency()),
          frame_(static_cast<Uint64>(static_cast<double>(freq_) * kFrameSeconds)) {
        reset();
    }
    // Both modes start counting from now, so time spent away is neither averaged in nor made up.
    void reset() {
        deadline_ = windowStart_ = SDL_GetPerformanceCounter();
        frames_ = 0;
    }
    // After each present.
    void wait() {
        Uint64 now = SDL_GetPerformanceCounter();
        if (vsync_) {
            // Vsync is judged over 60 presents at a time, so that a few odd frames do not decide
            // it.
            if (++frames_ < 60) return;
            double average = static_cast<double>(now - windowStart_) / freq_ / frames_;
            frames_ = 0;
            windowStart_ = now;
            // The limit is about 11.1 ms. A 60 Hz display (16.7 ms) or a 75 Hz one (13.3 ms) keeps
            // relying on vsync, while 120 Hz (8.3 ms) switches to the timer for the rest of the
            // loop's life.
            if (average > 1.0 / 90) return;
            vsync_ = false;  // presents come faster than 60 Hz: pace ourselves
            deadline_ = now;
        }
        // The deadline advances from the previous one and not from now, so a sleep that runs a
        // little long shortens the next wait instead of slowing the average rate.
        deadline_ += frame_;
        if (now < deadline_)
            SDL_Delay(static_cast<Uint32>((deadline_ - now) * 1000 / freq_));
        else if (now - deadline_ > frame_)
            deadline_ = now;  // fell behind: carry on from here, never rush to catch up
    }

private:
    bool vsync_;
    // freq_ must stay declared before frame_, which is computed from it during construction.
    Uint64 freq_, frame_;
    Uint64 deadline_ = 0, windowStart_ = 0;
    int frames_ = 0;
};

AudioSettings withPrefs(AudioSettings a, const Prefs& prefs) {
    a.prefs = &prefs;
    return a;
}

// When the renderer cannot be queried the answer is false, which leaves the timing to the pacer.
bool presentWaitsForDisplay(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r, &info) != 0) return false;
    return (info.flags & SDL_RENDERER_PRESENTVSYNC) && !(info.flags & SDL_RENDERER_SOFTWARE) &&
           std::string_view(info.name) != "software";
}

class WindowLoop {
public:
    WindowLoop(Engine& engine, Store& store, SDL_Window* window, SDL_Renderer* renderer,
               const WindowOptions& opt)
        : engine_(engine),
          store_(store),
          window_(window),
          renderer_(renderer),
          router_(engine),
          pointer_(router_, window, renderer),
          audio_(makeAudioSystem(withPrefs(opt.audio, engine.prefs()))),
          drawer_(opt.makeDrawer ? opt.makeDrawer(renderer) : nullptr),
          pacer_(presentWaitsForDisplay(renderer)),
          fixedStep_(opt.fixedStep),
          wantW_(opt.width),
          wantH_(opt.height) {
        openedFull_ = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN;
        fitFrame_ = !openedFull_;
        engine_.addSystem(&router_);
        engine_.addSystem(audio_.get());
    }
    ~WindowLoop() {
        engine_.removeSystem(audio_.get());
        engine_.removeSystem(&router_);
    }
    WindowLoop(const WindowLoop&) = delete;
    WindowLoop& operator=(const WindowLoop&) = delete;

    void run() {
        while (running_ && !engine_.quitRequested()) {
            updateScreen();
            SDL_Event e;
            // Away from the screen: no frames, just wait for the way back.
            if (idle() && SDL_WaitEventTimeout(&e, 100)) handle(e);
            while (running_ && SDL_PollEvent(&e)) handle(e);
            // Checked again because the events just handled may have ended the loop or hidden the
            // window.
            if (!running_ || engine_.quitRequested() || idle()) continue;
            frame();
        }
        store_.flushNow();
    }

private:
    Engine& engine_;
    Store& store_;
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    TouchRouter router_;
    PointerInput pointer_;
    GamePads pads_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<SceneDrawer> drawer_;
    FramePacer pacer_;
    bool fixedStep_;
    bool running_ = true;
    bool away_ = false;        // focus lost or in the background: sound paused
    bool background_ = false;  // the phone put the app behind another
    bool minimized_ = false;
    bool maximizedBeforeFull_ = false;
    int wantW_, wantH_;
    bool openedFull_ = false;
    bool fitFrame_ = false;  // the frame's size is still to be seen
    int fitWaits_ = 0;
    bool clockReset_ = true;
    Uint64 last_ = 0;
    SDL_Rect area_{0, 0, 0, 0};

    bool idle() const { return background_ || minimized_; }

    // Where the game is drawn: the scaling mode the player chose.
    SDL_Rect gameArea() const {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        ScreenRect r =
            fh::gameArea(w, h, engine_.prefs().text("display.scale", "fit") == "integer");
        return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w),
                static_cast<int>(r.h)};
    }

    void updateScreen() {
        followDisplayPrefs();
        fitFrameOnce();
        area_ = gameArea();
        pointer_.setArea(area_);
        router_.setScreen({static_cast<float>(area_.w), static_cast<float>(area_.h)});
    }

    // The full-screen choice of the settings (or F11), applied when it
    // changes and at start, so it lasts across runs.
    void followDisplayPrefs() {
        bool wanted = engine_.prefs().text("display.fullscreen", "off") == "on";
        bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        if (wanted == full) return;
        if (wanted) maximizedBeforeFull_ = SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED;
        SDL_SetWindowFullscreen(window_, wanted ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        if (wanted) return;
        // Back as the window it was: maximized again if it was, and its
        // smallest size told to the window manager (a window that opened
        // full screen tells it only now).
        if (maximizedBeforeFull_) SDL_MaximizeWindow(window_);
        if (openedFull_) {
            openedFull_ = false;
            fitFrame_ = true;
        }
        int w = 0, h = 0;
        SDL_GetWindowMinimumSize(window_, &w, &h);
        if (w > 0 && h > 0) SDL_SetWindowMinimumSize(window_, w, h);
    }

    // The window manager tells the size of its frame only once the window
    // is shown. A window whose frame then reaches past the usable area (a
    // title bar on a screen of the game's own size) is fitted again, once.
    void fitFrameOnce() {
        if (!fitFrame_) return;
        if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)) return;
        WindowBorders b;
        if (SDL_GetWindowBordersSize(window_, &b.top, &b.left, &b.bottom, &b.right) != 0) {
            fitFrame_ = false;  // this platform draws no frame
            return;
        }
        if (b.top == 0 && b.left == 0 && b.bottom == 0 && b.right == 0) {
            if (++fitWaits_ > kFrameWaits) fitFrame_ = false;  // no window manager
            return;
        }
        fitFrame_ = false;
        SDL_Rect area{0, 0, 0, 0};
        if (SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &area) != 0)
            return;
        WindowRect usable{area.x, area.y, area.w, area.h}, now;
        SDL_GetWindowPosition(window_, &now.x, &now.y);
        SDL_GetWindowSize(window_, &now.w, &now.h);
        if (frameInside(now, b, usable)) return;
        WindowRect r = firstWindowRect(wantW_, wantH_, usable, b);
        SDL_SetWindowSize(window_, r.w, r.h);
        SDL_SetWindowPosition(window_, r.x, r.y);
    }

    void frame() {
        Uint64 now = SDL_GetPerformanceCounter();
        // After a pause the first delta is one ordinary frame: physics and
        // timers never catch up the seconds spent away.
        // A recording steps as the runner replays it: 1/60 s a frame.
        double dt = clockReset_ || fixedStep_
                        ? kFrameSeconds
                        : static_cast<double>(now - last_) / SDL_GetPerformanceFrequency();
        clockReset_ = false;
        last_ = now;
        engine_.frame(dt);
        SDL_RenderSetViewport(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 24, 28, 48, 255);  // also the bars around the game
        SDL_RenderClear(renderer_);
        SDL_RenderSetViewport(renderer_, &area_);
        if (drawer_ && engine_.scene()) drawer_->draw(*engine_.scene(), area_.w, area_.h);
        SDL_RenderSetViewport(renderer_, nullptr);
        SDL_RenderPresent(renderer_);
        pacer_.wait();
    }

    void leave(bool background) {
        if (background)
            store_.flushNow();  // the phone may end the app without another word
        else
            store_.flushAsync();
        if (away_) return;
        away_ = true;
        audio_->pauseAll();
        // Ups and key releases go to whatever has focus now: let go of everything.
        router_.cancelAll();
        engine_.input().clear();
        clickBackControl(engine_, /*focusLoss=*/true);
    }

    void comeBack() {
        // Focus regained while still in the background changes nothing; the foreground event
        // clears background_ first and then calls this.
        if (!away_ || background_) return;
        away_ = false;
        audio_->resumeAll();
        restartClock();
    }

    void restartClock() {
        clockReset_ = true;
        pacer_.reset();
    }

    void toggleFullscreen() {
        bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        engine_.prefs().set("display.fullscreen", full ? "off" : "on");
    }

    void handleKey(const SDL_KeyboardEvent& k) {
        bool down = k.type == SDL_KEYDOWN;
        if (down && !k.repeat && k.keysym.sym == SDLK_F11) toggleFullscreen();
        if (auto key = gameKeyOf(k.keysym.sym)) routeKey(engine_, *key, down);
    }

    void handleWindow(const SDL_WindowEvent& w) {
        switch (w.event) {
            case SDL_WINDOWEVENT_FOCUS_LOST:
                leave(false);
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                comeBack();
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                minimized_ = true;
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
                // Maximizing a window that was not minimized is no pause, so the clock runs on.
                if (minimized_) restartClock();
                minimized_ = false;
                break;
            default:
                break;
        }
    }

    // While a dialogue is open, A and X (jump and swing) go to its advance
    // control; their releases still reach the pads.
    bool padAdvancesDialogue(const SDL_Event& e) {
        if (e.type != SDL_CONTROLLERBUTTONDOWN) return false;
        if (e.cbutton.button != SDL_CONTROLLER_BUTTON_A &&
            e.cbutton.button != SDL_CONTROLLER_BUTTON_X)
            return false;
        return clickAdvanceControl(engine_);
    }

    void handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT:
                running_ = false;
                return;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                handleKey(e.key);
                return;
            case SDL_WINDOWEVENT:
                handleWindow(e.window);
                return;
            case SDL_APP_WILLENTERBACKGROUND:
                leave(true);
                background_ = true;
                return;
            case SDL_APP_DIDENTERFOREGROUND:
                background_ = false;
                comeBack();
                return;
            case SDL_APP_TERMINATING:
                store_.flushNow();
                return;
            default:
                break;
        }
        if (pointer_.handle(e)) return;
        if (padAdvancesDialogue(e)) return;
        InputState& input = engine_.input();
        int attacks = input.pendingPadAttacks();
        bool start = pads_.handle(e, input);
        if (auto* rec = engine_.service<InputRecorder>()) rec->padChanged(input, attacks);
        if (start) clickBackControl(engine_);
    }
};

// The stored full-screen choice opens the window full screen at once;
// otherwise it fits the display's usable area, so a small screen shows the
// whole game before anyone resizes it.
SDL_Window* openFirstWindow(Engine& engine, const WindowOptions& opt) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (engine.prefs().text("display.fullscreen", "off") == "on")
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Rect area{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &area) != 0) area = {0, 0, 0, 0};
    WindowRect r = firstWindowRect(opt.width, opt.height, {area.x, area.y, area.w, area.h});
    if (area.w <= 0 || area.h <= 0)
        return SDL_CreateWindow(opt.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                r.w, r.h, flags);
    return SDL_CreateWindow(opt.title.c_str(), r.x, r.y, r.w, r.h, flags);
}

// How far the player may shrink the window. Set once the renderer exists:
// making a renderer may build the window anew, which forgets the limit.
void limitWindowSize(SDL_Window* window, const WindowOptions& opt) {
    WindowRect first;
    SDL_GetWindowSize(window, &first.w, &first.h);
    WindowRect least = minimumWindowSize(opt.width, opt.height, first);
    if (least.w > 0 && least.h > 0) SDL_SetWindowMinimumSize(window, least.w, least.h);
}

}  // namespace

int runWindow(Engine& engine, Store& store, const WindowOptions& opt) {
    // Fingers come as finger events only, the mouse as mouse events only.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "fourheroes: cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        std::fprintf(stderr, "fourheroes: no game controllers: %s\n", SDL_GetError());
    SDL_Window* window = openFirstWindow(engine, opt);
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
    limitWindowSize(window, opt);
    {
        WindowLoop loop(engine, store, window, renderer, opt);
        loop.run();
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace fh
