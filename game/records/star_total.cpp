#include "game/records/star_total.h"

namespace fh {

void Njm::bind(ClassBinder<Njm>& b) {
    b.field("NjmNum", &Njm::NjmNum);
    b.op("NjmNumm", &Njm::NjmNumm);
    b.op("Dilet", &Njm::Dilet);
}

void Njm::start() {
    NjmNum = store().getFloat(totalKey_);
}

void Njm::tick() {
    store().setFloat(totalKey_, NjmNum);
}

void Njm::NjmNumm(float NjmNume) {
    NjmNum += NjmNume;
    store().setFloat(totalKey_, NjmNum);
}

void Njm::Dilet() {
    NjmNum = 0;
}

}  // namespace fh
