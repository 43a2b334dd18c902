#include "game/level/level_goal.h"

#include <optional>

#include "game/level/contact_tags.h"
#include "game/level/hero_move.h"
#include "game/level/pickups.h"
#include "game/records/coin_bank.h"
#include "game/records/hero_kind.h"
#include "game/records/level_record.h"
#include "game/records/star_total.h"
#include "platform/core/engine.h"
#include "platform/core/text.h"

namespace fh {

namespace {

constexpr float kCoinsForBest = 8;
constexpr float kEnemiesForBest = 3;

// A float field of the first live component of a class known only by name
// (the level-19 switches); nothing when either is missing.
std::optional<float> firstLiveFloat(const Component& from, std::string_view cls,
                                    std::string_view field) {
    const ClassInfo* info = from.engine().registry().find(cls);
    if (!info) return std::nullopt;
    const FieldInfo* f = info->field(field);
    if (!f || f->kind != FieldKind::Float) return std::nullopt;
    Component* c = from.scene().findFirst(*info);
    if (!c) return std::nullopt;
    return f->ref<float>(*c);
}

}  // namespace

void Coll::bind(ClassBinder<Coll>& b) {
    b.field("r", &Coll::r, Access::Private);
    b.field("MoblNew", &Coll::MoblNew, Access::Private);
    b.field("anim", &Coll::anim, Access::Private);
    b.field("gaem", &Coll::gaem);
    b.field("gaemOver", &Coll::gaemOver);
    b.field("im1", &Coll::im1);
    b.field("im2", &Coll::im2);
    b.field("pnal", &Coll::pnal);
    b.field("Mnu", &Coll::Mnu);
    b.field("tix3", &Coll::tix3);
    b.field("tix2", &Coll::tix2);
    b.field("tix1", &Coll::tix1);
    b.field("CnsCoin", &Coll::CnsCoin);
    b.field("tixMnyG", &Coll::tixMnyG);
    b.field("tixMny", &Coll::tixMny);
    b.field("im3", &Coll::im3);
    b.field("Enmy", &Coll::Enmy);
    b.field("Tru", &Coll::Tru);
    b.field("Mbark", &Coll::Mbark);
    b.field("gaemb", &Coll::gaemb);
    b.field("CoinTimee", &Coll::CoinTimee);
    b.op("Tixe2", &Coll::Tixe2);
    b.op("Cool", &Coll::Cool);
    b.op("Vector", &Coll::Vector);
    b.op("UpdateNo", &Coll::UpdateNo);
    b.opFamily("Njmm{}", 1, 3, &Coll::addStars);
    b.opFamily("imm{}", 1, 3, &Coll::showStar);
    b.opFamily("Tix{}", 1, 3, &Coll::showText);
    b.op("Tixw2G", &Coll::Tixw2G);
    b.op("CCnsCoin", &Coll::CCnsCoin);
    b.op("CMbark", &Coll::CMbark);
    b.op("EnemysNum", &Coll::EnemysNum);
}

void Coll::start() {
    Tru = store().getFloat(truKey_);
    r = sibling<TileMap>();
    anim = sibling<Animator>();
    MoblNew = find<MobileNew>();
    if (!tix3) return;
    tix3->hide();
    if (!tixMnyG) return;
    tixMnyG->hide();
}

void Coll::tick() {
    if (gaemb) {
        if (!gaemOver) return;
        gaemOver->hide();
    }
    store().setFloat(truKey_, Tru);
    Tixe2();
}

void Coll::Tixe2() {
    auto* bank = find<BankMny>();
    if (!bank) return;
    CoinTimee = bank->CoinTime;
    if (!tixMny) return;
    tixMny->text = floatText(CoinTimee);
}

void Coll::onTrigger(const Contact& c) {
    if (c.tag == kHeroTag) finish();
}

void Coll::Cool() {
    finish();
}

bool Coll::puzzleSolved() const {
    auto a = firstLiveFloat(*this, "A19", "A");
    auto m = firstLiveFloat(*this, "M19", "M");
    return a && m && *a == 1 && *m == 1;
}

void Coll::finish() {
    // A rated run is over: touching the goal again must not rate (and pay
    // stars) a second time.
    if (rated_) return;
    log("Goood");
    if (!MoblNew || !anim) return;
    const MobileNew& level = *MoblNew.get();
    if (isMarked(level.current(1)) || isMarked(level.current(2)) || isMarked(level.current(7))) {
        log("Gooood");
        bool best = CoinTimee >= kCoinsForBest && Enmy >= kEnemiesForBest;
        anim->setTrigger(best ? "Anim" : "2Njm");
        rated_ = true;
        auto* chest = find<TaikdCnz>();
        if (!chest) return;
        if (isMarked(chest->Cnz)) {
            if (!CnsCoin) return;
            CnsCoin->show();
            if (!closingSteps()) return;
            log("false");
            stopHeroAndAnimate();
            return;  // no level-11 message after a chest level
        }
        if (!closingSteps()) return;
        log("true");
        if (!stopHeroAndAnimate()) return;
        level11Step();
        return;
    }
    auto* record = find<MobileNew>();
    if (!record) return;
    if (isMarked(record->current(19)) && !puzzleSolved()) return;
    log("God");
    if (CoinTimee >= kCoinsForBest)
        anim->setTrigger("Anim");
    else if (CoinTimee >= 0)
        anim->setTrigger("2Njm");
    else
        anim->setTrigger("1 Njm");
    rated_ = true;
    if (!closingSteps()) return;
    log("true");
    if (!stopHeroAndAnimate()) return;
    level11Step();
}

bool Coll::closingSteps() {
    anim->setTrigger("Level");
    if (!gaem) return false;
    gaem->show();
    gaemb = true;
    if (!pnal || !Mnu) return false;
    pnal->hide();
    Mnu->hide();
    anim->setTrigger("Vector");
    if (!r) return false;
    r->setEnabled(false);
    return true;
}

bool Coll::stopHeroAndAnimate() {
    auto* move = find<PlayerMove>();
    if (!move) return false;
    move->stop();
    auto* m = find<M>();
    if (!m) return false;
    m->Anim();
    return true;
}

void Coll::level11Step() {
    if (!MoblNew || !isMarked(MoblNew->current(11)) || isMarked(Tru)) return;
    Tru = 2;
    store().setFloat(truKey_, 2);
    if (Mbark) Mbark->show();
}

void Coll::Vector() {
    if (!gaem) return;
    gaem->show();
    gaemb = true;
    UpdateNo();
}

void Coll::UpdateNo() {
    if (Mnu) Mnu->hide();
}

void Coll::addStars(int n) {
    if (auto* stars = find<Njm>()) stars->NjmNumm(static_cast<float>(n));
}

void Coll::showStar(int n) {
    ObjRef* stars[] = {&im1, &im2, &im3};
    if (*stars[n - 1]) (*stars[n - 1])->show();
}

void Coll::showText(int n) {
    ObjRef* texts[] = {&tix1, &tix2, &tix3};
    if (*texts[n - 1]) (*texts[n - 1])->show();
}

void Coll::Tixw2G() {
    if (tixMnyG) tixMnyG->show();
}

void Coll::CCnsCoin() {
    if (CnsCoin) CnsCoin->hide();
}

void Coll::CMbark() {
    if (Mbark) Mbark->hide();
}

void Coll::EnemysNum(float Enem) {
    Enmy = Enem;
}

void M::bind(ClassBinder<M>& b) {
    b.field("anim", &M::anim, Access::Private);
    b.op("Anim", &M::Anim);
}

void M::start() {
    anim = sibling<Animator>();
}

void M::Anim() {
    if (!anim) return;
    anim->setTrigger("Vector");
    auto* goal = sibling<Coll>();
    if (!goal) return;
    goal->Vector();
}

}  // namespace fh
