#pragma once
// Opens a panel over another and closes it again: Open shows `panel` and
// hides `cover` (the panel it was opened from), Close does the opposite.
// On the button that opens the panel and on the one that closes it.
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace fh {

class PanelToggle : public Component {
public:
    static void bind(ClassBinder<PanelToggle>& b);
    ObjRef panel;
    ObjRef cover;  // optional

    void Open();
    void Close();
};

void registerPanelToggle(Registry& r);

}  // namespace fh
