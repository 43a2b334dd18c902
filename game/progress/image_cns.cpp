/*
 * Switches a shop card to its bought look: ImTe stops at the first step that fails, and Anim logs
 * before running the same switch.
 */
#include "game/progress/image_cns.h"

#include "game/progress/show_hide.h"

namespace fh {

void ImageCns::bind(ClassBinder<ImageCns>& b) {
    b.field("imFalse", &ImageCns::imFalse);
    b.field("TexeTrue", &ImageCns::TexeTrue);
    b.field("Button", &ImageCns::Button);
    b.op("ImTe", &ImageCns::ImTe);
    b.op("Anim", &ImageCns::Anim);
}

void ImageCns::ImTe() {
    (void)(hideObjects(imFalse) && showObjects(TexeTrue) && hideObjects(Button));
}

void ImageCns::Anim() {
    log("True");
    ImTe();
}

}  // namespace fh
