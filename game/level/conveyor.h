#pragma once
// A conveyor belt: a floor that carries the hero standing on it sideways at
// `speed`, with the run or against it. Only the belt under the hero's feet
// carries him, so belts laid end to end never carry twice at their seam.
// The object holds a Body and a BoxCollider: a trigger lying in the floor's
// tiles, which hold the hero up.
#include "game/level/platforms.h"
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace fh {

class Conveyor : public Component {
public:
    static void bind(ClassBinder<Conveyor>& b);
    void start() override;
    void tick() override;

    float speed = 2;  // units per second it carries; positive to the right

private:
    PlatformFloor floor_;
};

}  // namespace fh
