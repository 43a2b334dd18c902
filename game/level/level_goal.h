#pragma once
// The level goal: rates the run by coins (and, in levels 1, 2 and 7, by
// enemies), starts the star animation, opens the end panel and stops the
// hero. M, beside it, starts the goal's "Vector" animation.
#include "platform/animation/animator.h"
#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/store/store.h"
#include "platform/tilemap/tile_map.h"
#include "platform/ui/widgets.h"

namespace fh {

class MobileNew;

class Coll : public Component {
public:
    static void bind(ClassBinder<Coll>& b);

    void start() override;
    void tick() override;
    void onTrigger(const Contact& c) override;

    void Tixe2();  // copies the run's coin count to CoinTimee and its label
    void Cool();   // the finishing routine without a contact (level 20)
    void Vector();
    void UpdateNo();
    // Bound to the star animation and the end panel.
    void addStars(int n);  // Njmm1..Njmm3
    void showStar(int n);  // imm1..imm3
    void showText(int n);  // Tix1..Tix3
    void Tixw2G();
    void CCnsCoin();
    void CMbark();
    void EnemysNum(float Enem);

    ObjRef gaem, gaemOver, im1, im2, pnal, Mnu, tix3, tix2, tix1, CnsCoin, tixMnyG;
    Ref<Label> tixMny;
    ObjRef im3;
    float Enmy = 0;  // enemies defeated in this run
    float Tru = 0;   // 2: the level-11 message has been shown, ever
    ObjRef Mbark;
    bool gaemb = false;  // the goal was reached
    float CoinTimee = 0;

private:
    void finish();
    bool closingSteps();
    bool stopHeroAndAnimate();
    void level11Step();
    bool puzzleSolved() const;

    Ref<TileMap> r;
    Ref<MobileNew> MoblNew;
    Ref<Animator> anim;
    bool rated_ = false;  // the run has been rated; the goal does not pay twice
    StoreKey truKey_{"Tru"};
};

class M : public Component {
public:
    static void bind(ClassBinder<M>& b);
    void start() override;
    void Anim();

private:
    Ref<Animator> anim;
};

}  // namespace fh
