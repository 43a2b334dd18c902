#pragma once
// Objects that follow others. Cmi keeps its object 2.7 units to the left of
// `followed` ("Id"), at its own height and depth. HeroMark keeps its object level with
// the live hero along the floor: a scene field that must name "the hero"
// (the adversary's Player) names the mark, whichever of the four heroes
// is playing. FaceTarget turns its object's sprite towards `target`.
#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/render/drawables.h"

namespace fh {

class Cmi : public Component {
public:
    static void bind(ClassBinder<Cmi>& b) { b.field("Id", &Cmi::followed); }
    void tick() override;

    ObjRef followed;  // "Id": the object followed
};

class HeroMark : public Component {
public:
    static void bind(ClassBinder<HeroMark>&) {}
    // Goes to the live hero's x at once, so a reference to the mark measures
    // the right distance from the first tick.
    void start() override { follow(); }
    void tick() override { follow(); }

private:
    void follow();
};

// Mirrors the sprite on the same object so that it faces `target` (the
// adversary turns to the hero who jumped over him). The drawing faces right
// unmirrored; within `deadZone` of the target it keeps the way it faces.
class FaceTarget : public Component {
public:
    static void bind(ClassBinder<FaceTarget>& b);
    void start() override;
    void tick() override;

    ObjRef target;          // the object to face
    float deadZone = 0.1f;  // world units either side where it does not turn

private:
    Ref<SpriteRenderer> sprite_;
};

}  // namespace fh
