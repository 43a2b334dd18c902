#pragma once
// The star total over all levels on a label of the levels pages, beside
// the cleared badges: the game keeps the stars as this one total, not per
// level. Read at every tick from the star record, so a page shows it in
// the frame it opens when this sits on an object that is always live.
#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/ui/widgets.h"

namespace fh {

class StarTotalText : public Component {
public:
    static void bind(ClassBinder<StarTotalText>& b);

    void tick() override;

    Ref<Label> text;  // the label that shows the total
};

}  // namespace fh
