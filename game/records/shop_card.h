#pragma once
// A small shop card switched to its bought state by a control or an
// animation event.
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace fh {

class ImageCns : public Component {
public:
    static void bind(ClassBinder<ImageCns>& b);

    ObjRef imFalse;   // the not-bought image
    ObjRef TexeTrue;  // the bought text
    ObjRef Button;    // the buy button

    void ImTe();
    void Anim();
};

}  // namespace fh
