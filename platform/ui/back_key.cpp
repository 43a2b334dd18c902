#include "platform/ui/back_key.h"

#include "platform/ui/widgets.h"

namespace fh {

Button* findBackControl(const Scene& scene, bool focusLoss) {
    Button* found = nullptr;
    for (SceneObject* o : scene.objects()) {
        if (!o->live()) continue;
        for (auto& c : o->components()) {
            auto* b = dynamic_cast<Button*>(c.get());
            if (!b || !b->interactable || !(focusLoss ? b->focusLoss : b->backKey)) continue;
            if (focusLoss) return b;
            found = b;  // the last one is drawn on top
        }
    }
    return found;
}

bool clickBackControl(Engine& engine, bool focusLoss) {
    Button* b = engine.scene() ? findBackControl(*engine.scene(), focusLoss) : nullptr;
    if (!b) return false;
    engine.queue([b] {
        if (b->live()) b->click();
    });
    return true;
}

void routeKey(Engine& engine, Key key, bool down) {
    bool fresh = down && !engine.input().held(key);
    engine.input().setKey(key, down);
    if (fresh && isBackKey(key)) clickBackControl(engine);
}

}  // namespace fh
