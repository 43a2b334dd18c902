/*
 * Binds the float flag under the name "True".
 */
#include "game/frontend/mobile_good.h"

namespace fh {

void MobileGood::bind(ClassBinder<MobileGood>& b) {
    b.field("True", &MobileGood::True);
}

}  // namespace fh
