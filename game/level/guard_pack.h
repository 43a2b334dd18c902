#pragma once
// A pack of guards that fight together: the enemies below the pack's object
// (its children) each wait for the hero on their own, but once any one of
// them is alerted the whole pack is, from as far as `alarm`, so a hero who
// walks up to one guard of a hall meets all of them.
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace fh {

class GuardPack : public Component {
public:
    static void bind(ClassBinder<GuardPack>& b);
    void tick() override;

    float alarm = 8;  // the alert range every guard of the pack gets, world units

private:
    bool raised_ = false;
};

}  // namespace fh
