#include "game/level/fading_stone.h"

#include <algorithm>

#include "game/level/beat.h"
#include "platform/physics/body.h"
#include "platform/render/drawables.h"

namespace fh {

void FadingStone::bind(ClassBinder<FadingStone>& b) {
    b.field("period", &FadingStone::period);
    b.field("phase", &FadingStone::phase);
    b.field("on", &FadingStone::on);
    b.field("fade", &FadingStone::fade);
    b.field("faint", &FadingStone::faint);
    b.field("ghost", &FadingStone::ghost);
    b.field("elapsed", &FadingStone::elapsed_, Access::Private);
}

void FadingStone::start() {
    solid_ = !Beat{period, phase, on}.isOn(0);  // differs, so the first tick applies
    tick();
}

void FadingStone::tick() {
    elapsed_ += deltaTime();
    Beat beat{period, phase, on};
    bool solid = beat.isOn(elapsed_);
    float opacity = ghost;
    if (solid) {
        float left = beat.untilOff(elapsed_);
        float k = fade > 0 ? std::clamp(left / fade, 0.0f, 1.0f) : 1.0f;
        opacity = faint + (1 - faint) * k;
    }
    apply(opacity, solid);
}

void FadingStone::apply(float opacity, bool solid) {
    bool switched = solid != solid_;
    solid_ = solid;
    applyTo(object(), opacity, switched);
}

// Depth first through the stone's pieces; called in every frame, so it
// walks the tree itself rather than keeping a list of what is left to do.
void FadingStone::applyTo(SceneObject& o, float opacity, bool switched) {
    for (auto& c : o.components()) {
        if (auto* sprite = dynamic_cast<SpriteRenderer*>(c.get())) sprite->color.a = opacity;
        if (switched && dynamic_cast<Collider*>(c.get())) c->setEnabled(solid_);
    }
    for (SceneObject* child : o.children()) applyTo(*child, opacity, switched);
}

}  // namespace fh
