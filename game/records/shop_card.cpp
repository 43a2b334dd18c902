/*
 * Switches a shop card to its bought state in a fixed order, image, text, button, where the first
 * unset reference leaves the later parts as they were.
 */
#include "game/records/shop_card.h"

#include "game/records/show_hide.h"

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
