/*
 * Holds the star total, loaded from the store at start and written back every tick, so from then
 * on the field is the source and the store its copy.
 */
#include "game/records/star_total.h"

namespace fh {

void Njm::bind(ClassBinder<Njm>& b) {
    b.field("NjmNum", &Njm::total);
    b.op("NjmNumm", &Njm::NjmNumm);
    b.op("Dilet", &Njm::Dilet);
}

void Njm::start() {
    total = store().getFloat(totalKey_);
}

void Njm::tick() {
    store().setFloat(totalKey_, total);
}

void Njm::NjmNumm(float stars) {
    total += stars;
    store().setFloat(totalKey_, total);
}

void Njm::Dilet() {
    total = 0;
}

}  // namespace fh
