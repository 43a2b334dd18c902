#pragma once
// The windowed host: an SDL window, the event loop, and the engine's frames.
#include <string>

namespace fh {

class Engine;
class Store;

struct WindowOptions {
    std::string title = "Four Heroes";
    int width = 1280, height = 720;
    std::string fontPath;  // DejaVu Sans
};

// Runs until the player quits or the game calls quit. Returns the exit code.
int runWindow(Engine& engine, Store& store, const WindowOptions& opt);

}  // namespace fh
