#include "platform/ui/back_key.h"

#include "platform/ui/input_recorder.h"
#include "platform/ui/widgets.h"

namespace fh {

namespace {

template <class Marked>
Button* topmostLive(const Scene& scene, Marked marked, bool first) {
    Button* found = nullptr;
    for (SceneObject* o : scene.objects()) {
        if (!o->live()) continue;
        for (auto& c : o->components()) {
            auto* b = dynamic_cast<Button*>(c.get());
            if (!b || !b->interactable || !marked(*b)) continue;
            if (first) return b;
            found = b;  // the last one is drawn on top
        }
    }
    return found;
}

bool queueClick(Engine& engine, Button* b) {
    if (!b) return false;
    engine.queue([b] {
        if (b->live()) b->click();
    });
    return true;
}

}  // namespace

Button* findBackControl(const Scene& scene, bool focusLoss) {
    if (focusLoss)
        return topmostLive(
            scene, [](const Button& b) { return b.focusLoss; }, true);
    return topmostLive(
        scene, [](const Button& b) { return b.backKey; }, false);
}

bool clickBackControl(Engine& engine, bool focusLoss) {
    Button* b = engine.scene() ? findBackControl(*engine.scene(), focusLoss) : nullptr;
    // A recording keeps what the click does; a key's click replays with its key.
    if (auto* rec = engine.service<InputRecorder>(); rec && b)
        rec->tap(*b, InputRecorder::Tap::Click);
    return queueClick(engine, b);
}

Button* findAdvanceControl(const Scene& scene) {
    return topmostLive(
        scene, [](const Button& b) { return b.advanceKey; }, false);
}

bool clickAdvanceControl(Engine& engine) {
    Button* b = engine.scene() ? findAdvanceControl(*engine.scene()) : nullptr;
    if (b && b->advanceKeyWaits()) return true;  // swallowed: the dialogue has just opened
    if (auto* rec = engine.service<InputRecorder>(); rec && b)
        rec->tap(*b, InputRecorder::Tap::Click);
    return queueClick(engine, b);
}

void routeKey(Engine& engine, Key key, bool down) {
    InputState& input = engine.input();
    auto* rec = engine.service<InputRecorder>();
    // Held keys repeat: only a change is worth a line.
    if (rec && !(down && (input.held(key) || input.taken(key)))) rec->key(key, down);
    if (!down) {
        input.setTaken(key, false);
    } else if (input.taken(key)) {
        return;  // held since a dialogue took it: a repeat
    } else if (isAdvanceKey(key) && !input.held(key)) {
        if (Button* b = engine.scene() ? findAdvanceControl(*engine.scene()) : nullptr) {
            // Taken either way: a dialogue that has just opened swallows it.
            if (!b->advanceKeyWaits()) queueClick(engine, b);
            input.setTaken(key, true);
            return;
        }
    }
    bool fresh = down && !input.held(key);
    input.setKey(key, down);
    if (fresh && isBackKey(key))
        queueClick(engine, engine.scene() ? findBackControl(*engine.scene()) : nullptr);
}

}  // namespace fh
