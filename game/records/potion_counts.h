#pragma once
// Shows the four potion counts on labels.
#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/ui/widgets.h"

namespace fh {

class Doa;

class DoaText : public Component {
public:
    static void bind(ClassBinder<DoaText>& b);

    Ref<Label> TextGtrh, TextDm, TextShafe, TextDria;
    // "Gtrrh", "Dmm1", "Shfah1", "Driaa1": the counts last shown.
    float shownGtrh = 0, shownDm = 0, shownShafe = 0, shownDria = 0;

    void start() override;
    void tick() override;

private:
    Ref<Doa> potions;  // "doa": found at start
};

}  // namespace fh
