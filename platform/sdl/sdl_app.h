#pragma once
// The windowed host: an SDL window, the event loop, the engine's frames and
// the app's lifecycle (focus, background, quit).
//
// Input: the keyboard (arrows, A/D, Up/W/Space, E, Escape; F11 switches
// fullscreen), the mouse and fingers through the touch router, and game
// controllers. Escape, the phone's back key and a controller's Start click
// the scene's back control (Button::backKey).
//
// Lifecycle: losing focus or going to the background pauses all sound,
// saves the store (at once when going to the background) and clicks the
// back control, so the game is paused when the player returns; coming back
// resumes sound, and the first frame after counts as one ordinary frame.
#include <functional>
#include <memory>
#include <string>

#include "platform/sdl/audio_system.h"
#include "platform/sdl/scene_drawer.h"

namespace fh {

class Engine;
class Store;

struct WindowOptions {
    std::string title = "Four Heroes";
    int width = 1280, height = 720;
    // Builds the scene drawer once the renderer exists; nothing is drawn
    // but the background without one.
    std::function<std::unique_ptr<SceneDrawer>(SDL_Renderer*)> makeDrawer;
    AudioSettings audio;
    // Every frame counts 1/60 s whatever time passed (recorded play).
    bool fixedStep = false;
};

// Runs until the player quits or the game calls quit, then saves the store;
// the caller shuts the engine down. Returns the exit code.
int runWindow(Engine& engine, Store& store, const WindowOptions& opt);

}  // namespace fh
