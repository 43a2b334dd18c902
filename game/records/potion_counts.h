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
    float Gtrrh = 0, Dmm1 = 0, Shfah1 = 0, Driaa1 = 0;  // the counts last shown

    void start() override;
    void tick() override;

private:
    Ref<Doa> doa;
};

}  // namespace fh
