#pragma once
// The four strength-upgrade cards: not-bought and bought parts per hero.
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace fh {

class ImPayStrong : public Component {
public:
    static void bind(ClassBinder<ImPayStrong>& b);

    ObjRef ImMharbFalse, TextMharbFalse, TextMharbTrue, BMharbTrue;
    ObjRef ImNijaFalse, TextNijaFalse, TextNijaTrue, BNijaTrue;
    ObjRef ImNijaPFalse, TextNijaPFalse, TextNijaPTrue, BNijaPTrue;
    ObjRef ImBntFalse, TextBntFalse, TextBntTrue, BBntTrue;

    void ImMhrbStrong();
    void ImNijaStrong();
    void ImNijaPStrong();
    void ImBntStrong();

    // The same switches for callers that end at an unset part (false).
    [[nodiscard]] bool showBoughtMharb();
    [[nodiscard]] bool showBoughtNija();
    [[nodiscard]] bool showBoughtNijaPlse();
    [[nodiscard]] bool showBoughtBnt();

private:
    [[nodiscard]] bool showBought(const ObjRef& image, const ObjRef& textFalse,
                                  const ObjRef& textTrue, const ObjRef& button);
};

}  // namespace fh
