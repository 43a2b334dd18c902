#pragma once
// Recorded play: what the player did, written as a scenario script that the
// headless runner replays to the same end (`fourheroes --headless --script
// FILE`). Keys as `key down/up NAME`, controller input as `pad ...`, and a
// touch as the calls of the operations the tapped control made
// (`call CLASS#N OP`), between `frames N` counts.
//
// A recording falls into pieces, one per scene: each piece starts with
// what the replay needs to begin where that scene began (every stored
// setting, the preferences, the language, the time scale, held keys, the
// scene), so the last minute of play can be written from the start of the
// scene that was on a minute ago.
//
// Offer it to the engine (Engine::provide) and add it to the engine's
// systems: it counts frames, sees scene loads, and hears keys (routeKey),
// taps (the touch router) and back-key clicks through the engine. A replay
// reaches the same end when the frames had the same delta: a recording
// window steps 1/60 s per frame, as the runner does.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/input/input.h"

namespace fh {

class Button;
struct Binding;

class InputRecorder : public System {
public:
    enum class Tap { Press, Release, Click };

    explicit InputRecorder(Engine& engine) : engine_(&engine) {}
    // Goes on recording with another engine (the runner's `restart`).
    void setEngine(Engine& engine) { engine_ = &engine; }

    void key(Key k, bool down);
    void padAxis(float x);
    void padJump(bool down);
    void padAttack();
    // A control a finger (or the back key of a controller, or the loss of
    // focus) is about to work: the calls its bindings of that kind make.
    void tap(const Button& b, Tap kind);

    // The whole session, and the pieces that cover at least the last
    // `frames` frames.
    std::string script() const;
    std::string lastFrames(uint64_t frames) const;
    uint64_t frameCount() const { return frames_; }
    // A line of the script as it is (the runner's own `call`s: the taps of a
    // script).
    void note(std::string line) { add(std::move(line)); }
    // What the pad did since `before` (attacks counted then).
    void padChanged(const InputState& input, int attacksBefore);

    // Writes the pieces of about the last minute to FOLDER/replay-DATE-TIME.script
    // (for a bug report); the file's path, or empty when it could not be written.
    void setSaveFolder(std::string folder) { saveFolder_ = std::move(folder); }
    std::string saveLastMinute() const;

    void sceneLoaded(Scene& scene) override;
    void beforeTicks(Scene&, float) override;

private:
    struct Piece {
        uint64_t startFrame = 0;
        size_t header = 0;  // lines that begin the scene, before what happened in it
        std::vector<std::string> lines;
    };
    Engine* engine_;
    std::vector<Piece> pieces_;
    uint64_t frames_ = 0;
    uint64_t pendingFrames_ = 0;  // frames since the last line
    float padAxis_ = 0;
    bool padJump_ = false;
    std::string saveFolder_;
    void add(std::string line);
    void flushFrames(Piece& p) const;
    static std::string write(const std::vector<Piece>& pieces, size_t from, uint64_t pending);
    std::string callOf(const Binding& b) const;
};

std::string_view keyName(Key k);

}  // namespace fh
