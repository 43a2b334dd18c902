#pragma once
// The level goal: rates the run by coins (and, in some levels, by enemies),
// starts the star animation, opens the end panel and stops the hero; the
// rules per level are data (goal_rules.h). M, beside it, starts the goal's
// "Vector" animation.
#include <span>

#include "game/level/goal_rules.h"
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

    void Tixe2();  // copies the run's coin count to runCoins and its label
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

    // Scene objects, by their bound names.
    ObjRef endPanel;                         // "gaem": shown at the goal
    ObjRef gameOverPanel;                    // "gaemOver": hidden in every tick after the goal
    ObjRef starImage1, starImage2;           // "im1", "im2"
    ObjRef levelPanel;                       // "pnal": hidden at the goal
    ObjRef menuPanel;                        // "Mnu": hidden at the goal and by UpdateNo
    ObjRef starText3, starText2, starText1;  // "tix3", "tix2", "tix1"
    ObjRef chestPanel;                       // "CnsCoin": a chest was taken in this run
    ObjRef coinNote;                         // "tixMnyG"
    Ref<Label> coinLabel;                    // "tixMny": the run's coins
    ObjRef starImage3;                       // "im3"
    float enemiesDefeated = 0;               // "Enmy": in this run
    float messageShown = 0;                  // "Tru": 2 once the level-11 message was shown, ever
    ObjRef message;                          // "Mbark": the level-11 message
    bool goalReached = false;                // "gaemb"
    float runCoins = 0;                      // "CoinTimee": coins gained in this run

private:
    void finish();
    void rate(std::span<const StarRating> ratings);
    // The end of a rated run: closing steps, the hero stopped, then the
    // message where it is due (not after a chest panel).
    void endRun(bool chestPanelShown);
    bool closingSteps();
    bool stopHeroAndAnimate();
    void showMessageOnce();
    bool departsIn(GoalDeparture departure, const MobileNew& record) const;

    Ref<TileMap> tileMap;   // "r": switched off at the goal
    Ref<MobileNew> record;  // "MoblNew": the level progress record found at start
    Ref<Animator> anim;
    bool rated_ = false;  // the run has been rated; the goal does not pay twice
    StoreKey messageKey_{"Tru"};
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
