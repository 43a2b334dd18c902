/*
 * Records play as lines of a script that can be replayed. sceneLoaded() opens a piece whose header
 * lines restore the state the scene began with, and add() then appends each input after a "frames
 * N" line for the ticks beforeTicks() has counted since the previous one. write() joins pieces
 * into one script, keeping the header of the first piece only. Whoever flushes pendingFrames_ into
 * a piece must also reset it, or those frames would be replayed twice.
 */
#include "platform/ui/input_recorder.h"

#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "platform/core/component.h"
#include "platform/core/text.h"
#include "platform/store/prefs.h"
#include "platform/store/store.h"
#include "platform/ui/widgets.h"

namespace fh {

namespace {

// Keeps the pieces of about the last ten minutes: a bug report asks for one.
constexpr uint64_t kKeepFrames = 60 * 60 * 10;
// Counted at 60 frames a second, so 3600 frames, however long they really took.
constexpr uint64_t kMinute = 60 * 60;  // frames

std::string number(float v) {
    return Store::floatText(v);
}

}  // namespace

std::string_view keyName(Key k) {
    // Indexed by the value of Key, so the order must match that enum. A value past the end gives
    // an empty name.
    static constexpr std::string_view names[] = {"Left", "Right", "A", "D",      "Up",
                                                 "W",    "Space", "E", "Escape", "Back"};
    auto i = static_cast<size_t>(k);
    return i < std::size(names) ? names[i] : "";
}

void InputRecorder::add(std::string line) {
    if (pieces_.empty()) return;  // nothing to replay before the first scene
    Piece& p = pieces_.back();
    // The waiting frames go before the new line: 30 ticks and then a press give "frames 30"
    // followed by "key down Space".
    flushFrames(p);
    pendingFrames_ = 0;
    p.lines.push_back(std::move(line));
}

void InputRecorder::flushFrames(Piece& p) const {
    if (pendingFrames_ > 0) p.lines.push_back("frames " + std::to_string(pendingFrames_));
}

void InputRecorder::key(Key k, bool down) {
    add(std::string("key ") + (down ? "down " : "up ") + std::string(keyName(k)));
}

void InputRecorder::padAxis(float x) {
    if (x == padAxis_) return;
    // Remembered even when add() drops the line because no scene has begun, since sceneLoaded()
    // writes the current value into the new piece.
    padAxis_ = x;
    add("pad axis " + number(x));
}

void InputRecorder::padJump(bool down) {
    if (down == padJump_) return;
    padJump_ = down;
    add(std::string("pad jump ") + (down ? "down" : "up"));
}

void InputRecorder::padAttack() {
    add("pad attack");
}

void InputRecorder::padChanged(const InputState& input, int attacksBefore) {
    padAxis(input.padAxis());
    padJump(input.padJump());
    // One line for each attack added since the earlier count: 1 before and 3 now records two.
    for (int n = attacksBefore; n < input.pendingPadAttacks(); ++n) padAttack();
}

std::string InputRecorder::callOf(const Binding& b) const {
    Component* target = b.target;
    Scene* scene = engine_->scene();
    // An empty result means there is nothing to replay, and tap() skips it.
    if (!target || !b.opInfo || !scene || !target->live()) return {};
    // The runner finds CLASS#N as the Nth live component of the class in
    // scene order.
    const ClassInfo& cls = target->classInfo();
    // The first match is written as the bare class name and the third as the name with "#3". Dead
    // objects are not counted, so the number holds only for the scene as it is at this moment.
    int nth = 0;
    for (SceneObject* o : scene->objects()) {
        if (!o->live()) continue;
        for (auto& c : o->components()) {
            if (&c->classInfo() != &cls) continue;
            ++nth;
            if (c.get() == target) {
                std::string line = "call " + cls.name;
                if (nth > 1) line += "#" + std::to_string(nth);
                line += " " + b.opInfo->name;
                if (b.opInfo->takesFloat) line += " " + number(b.hasArg ? b.arg : 0);
                return line;
            }
        }
    }
    return {};
}

void InputRecorder::tap(const Button& b, Tap kind) {
    // As Button does: presses and clicks only while it is interactable.
    if (kind != Tap::Release && !b.interactable) return;
    const auto& list = kind == Tap::Press     ? b.onPress
                       : kind == Tap::Release ? b.onRelease
                                              : b.onClick;
    for (const Binding& binding : list)
        if (std::string line = callOf(binding); !line.empty()) add(std::move(line));
}

void InputRecorder::sceneLoaded(Scene& scene) {
    // Frames since the last input belong to the scene that is ending, so they close the old piece
    // before the count restarts.
    if (!pieces_.empty()) flushFrames(pieces_.back());
    pendingFrames_ = 0;
    Piece p;
    // Pruning and lastFrames() measure age from this frame. The oldest piece is dropped only when
    // the one after it began more than 36000 frames ago, so what remains still reaches back that
    // far.
    p.startFrame = frames_;
    p.lines.push_back("# from here: the scene " + scene.name() + ", as it began");
    for (const StoreEntry& e : engine_->store().entries())
        p.lines.push_back((e.type == StoreType::Int
                               ? "store-int " + e.key + " " + std::to_string(e.i)
                               : "store-float " + e.key + " " + number(e.f)));
    for (auto& [k, v] : engine_->prefs().entries()) p.lines.push_back("pref " + k + " " + v);
    p.lines.push_back("language " + engine_->texts().language());
    p.lines.push_back("timescale " + number(engine_->timeScale()));
    const InputState& in = engine_->input();
    for (size_t i = 0; i < static_cast<size_t>(Key::Count); ++i) {
        auto k = static_cast<Key>(i);
        // Escape and Back going down would click the back control again.
        if (in.held(k) && !isBackKey(k)) p.lines.push_back("key down " + std::string(keyName(k)));
    }
    if (padAxis_ != 0) p.lines.push_back("pad axis " + number(padAxis_));
    if (padJump_) p.lines.push_back("pad jump down");
    // The runner builds a requested scene at the end of the next frame.
    p.lines.push_back("load " + scene.name());
    p.lines.push_back("frames 1");
    // The lines so far only rebuild the starting state; header marks their end so that write() can
    // skip them in later pieces.
    p.header = p.lines.size();
    pieces_.push_back(std::move(p));
    // Pieces nobody will ask for again.
    while (pieces_.size() > 2 && frames_ - pieces_[1].startFrame > kKeepFrames)
        pieces_.erase(pieces_.begin());
}

void InputRecorder::beforeTicks(Scene&, float) {
    ++frames_;
    ++pendingFrames_;
}

std::string InputRecorder::write(const std::vector<Piece>& pieces, size_t from, uint64_t pending) {
    std::string out =
        "# Recorded play of Four Heroes. Replay it with\n"
        "#   fourheroes --headless --script FILE\n";
    // The first piece begins as its scene began; the later ones follow on
    // from it (their scenes are loaded by what was recorded before them),
    // so only what happened in them is written.
    for (size_t i = from; i < pieces.size(); ++i)
        for (size_t j = i == from ? 0 : pieces[i].header; j < pieces[i].lines.size(); ++j) {
            out += pieces[i].lines[j];
            out += "\n";
        }
    // Frames after the last input have no line yet; without this one the replay would end at that
    // input.
    if (pending > 0) out += "frames " + std::to_string(pending) + "\n";
    return out;
}

std::string InputRecorder::script() const {
    return write(pieces_, 0, pendingFrames_);
}

std::string InputRecorder::saveLastMinute() const {
    if (saveFolder_.empty()) return {};
    // A failure here is not examined on its own: the file then cannot be opened, and the stream's
    // state yields the empty path.
    std::error_code ec;
    std::filesystem::create_directories(saveFolder_, ec);
    std::time_t now = std::time(nullptr);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
    std::string path =
        (std::filesystem::path(saveFolder_) / ("replay-" + std::string(stamp) + ".script"))
            .string();
    std::ofstream out(path);
    out << lastFrames(kMinute);
    // Closed before the state is tested, so an error in the final flush also gives an empty path.
    out.close();
    return out ? path : std::string();
}

std::string InputRecorder::lastFrames(uint64_t frames) const {
    // Finds the latest piece that began at least the given number of frames ago, or the first if
    // none did. With starts at 0, 4000 and 9000, frames_ at 10000 and 3600 asked for, the piece
    // from 4000 is chosen and the script covers 6000 frames.
    size_t from = 0;
    for (size_t i = 0; i < pieces_.size(); ++i)
        if (pieces_[i].startFrame + frames <= frames_) from = i;
    return write(pieces_, from, pendingFrames_);
}

}  // namespace fh
