#pragma once
// The guards beaten in this run, shown on a label beside it (the arena,
// where beating them is the whole game): the level goal's count.
#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/ui/widgets.h"

namespace fh {

class BeatenCount : public Component {
public:
    static void bind(ClassBinder<BeatenCount>& b);
    void start() override;
    void tick() override;

private:
    Ref<Label> label_;
    int shown_ = -1;
};

}  // namespace fh
