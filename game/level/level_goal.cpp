/*
 * Ends a level run. A hero contact or Cool leads to finish, which picks a rating table by the
 * current level, fires the matching animation trigger and hands over to endRun. That opens the end
 * panel, hides the level's panels, switches off the tile map, stops the hero and calls M::Anim,
 * which calls back into Coll::Vector. These steps form a chain: a missing object ends it there,
 * with the earlier steps already done. Before that, tick keeps runCoins up to date, and the rating
 * relies on it.
 */
#include "game/level/level_goal.h"

#include "game/level/contact_tags.h"
#include "game/level/hero_move.h"
#include "game/level/pickups.h"
#include "game/level/puzzle_lookup.h"
#include "game/records/coin_bank.h"
#include "game/records/hero_kind.h"
#include "game/records/level_record.h"
#include "game/records/star_total.h"
#include "platform/core/engine.h"
#include "platform/core/text.h"

namespace fh {

namespace {

// The rating of the first row a run meets; the last row takes every run.
const char* ratingFor(std::span<const StarRating> ratings, float coins, float enemies) {
    // The first match wins, so stricter rows must come before looser ones. The last row is left
    // out as the fallback, which means a table needs at least one row.
    for (const StarRating& r : ratings.first(ratings.size() - 1))
        if (coins >= r.coins && enemies >= r.enemies) return r.trigger;
    return ratings.back().trigger;
}

}  // namespace

void Coll::bind(ClassBinder<Coll>& b) {
    b.field("r", &Coll::tileMap, Access::Private);
    b.field("MoblNew", &Coll::record, Access::Private);
    b.field("anim", &Coll::anim, Access::Private);
    b.field("gaem", &Coll::endPanel);
    b.field("gaemOver", &Coll::gameOverPanel);
    b.field("im1", &Coll::starImage1);
    b.field("im2", &Coll::starImage2);
    b.field("pnal", &Coll::levelPanel);
    b.field("Mnu", &Coll::menuPanel);
    b.field("tix3", &Coll::starText3);
    b.field("tix2", &Coll::starText2);
    b.field("tix1", &Coll::starText1);
    b.field("CnsCoin", &Coll::chestPanel);
    b.field("tixMnyG", &Coll::coinNote);
    b.field("tixMny", &Coll::coinLabel);
    b.field("im3", &Coll::starImage3);
    b.field("Enmy", &Coll::enemiesDefeated);
    b.field("Tru", &Coll::messageShown);
    b.field("Mbark", &Coll::message);
    b.field("gaemb", &Coll::goalReached);
    b.field("CoinTimee", &Coll::runCoins);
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
    // Read before the first tick, which writes messageShown to the store and would otherwise
    // replace the saved mark with the field's initial value.
    messageShown = store().getFloat(messageKey_);
    tileMap = sibling<TileMap>();
    anim = sibling<Animator>();
    record = find<MobileNew>();
    if (!starText3) return;
    starText3->hide();
    if (!coinNote) return;
    coinNote->hide();
}

void Coll::tick() {
    if (goalReached) {
        if (!gameOverPanel) return;
        gameOverPanel->hide();
    }
    store().setFloat(messageKey_, messageShown);
    Tixe2();
}

void Coll::Tixe2() {
    auto* bank = find<BankMny>();
    if (!bank) return;
    runCoins = bank->CoinTime;
    if (!coinLabel) return;
    coinLabel->text = floatText(runCoins);
}

void Coll::onTrigger(const Contact& c) {
    if (c.tag == kHeroTag) finish();
}

void Coll::Cool() {
    finish();
}

// True when a level listed with this departure is marked as current in the record. A level the
// table does not list gets neither the enemy rating nor the puzzle check, and finish gives it the
// plain coin rating.
bool Coll::departsIn(GoalDeparture departure, const MobileNew& level) const {
    for (const GoalLevel& g : kGoalLevels)
        if (g.departure == departure && isMarked(level.current(g.level))) return true;
    return false;
}

void Coll::finish() {
    // A rated run is over: touching the goal again must not rate (and pay
    // stars) a second time.
    if (rated_) return;
    log("Goood");
    if (!record || !anim) return;
    if (departsIn(GoalDeparture::RatesEnemies, *record.get())) {
        log("Gooood");
        rate(kCoinAndEnemyRating);
        auto* chest = find<TaikdCnz>();
        if (!chest) return;
        bool chestTaken = isMarked(chest->openedMark);
        if (chestTaken) {
            if (!chestPanel) return;
            chestPanel->show();
        }
        endRun(chestTaken);
        return;
    }
    // A fresh lookup: the record found at start may have gone.
    auto* current = find<MobileNew>();
    if (!current) return;
    // Returns before rate, so rated_ stays false and the hero can touch the goal again once the
    // puzzle is solved.
    if (departsIn(GoalDeparture::NeedsPuzzle, *current) && !puzzleSolved(*this)) return;
    log("God");
    rate(kCoinRating);
    endRun(false);
}

// Needs anim, which finish has checked. The coins compared are those Tixe2 last copied, not a
// fresh reading of the bank.
void Coll::rate(std::span<const StarRating> ratings) {
    anim->setTrigger(ratingFor(ratings, runCoins, enemiesDefeated));
    rated_ = true;
}

void Coll::endRun(bool chestPanelShown) {
    if (!closingSteps()) return;
    log(chestPanelShown ? "false" : "true");
    if (!stopHeroAndAnimate()) return;
    if (!chestPanelShown) showMessageOnce();
}

bool Coll::closingSteps() {
    anim->setTrigger("Level");
    if (!endPanel) return false;
    endPanel->show();
    // Set here as well as in Vector, so tick hides the game-over panel even when no M is found to
    // call Vector.
    goalReached = true;
    if (!levelPanel || !menuPanel) return false;
    levelPanel->hide();
    menuPanel->hide();
    anim->setTrigger("Vector");
    if (!tileMap) return false;
    tileMap->setEnabled(false);
    return true;
}

bool Coll::stopHeroAndAnimate() {
    auto* move = find<PlayerMove>();
    if (!move) return false;
    move->stop();
    auto* m = find<M>();
    if (!m) return false;
    // With a Coll beside M, this comes back into Vector, which repeats showing the end panel and
    // hiding the menu.
    m->Anim();
    return true;
}

void Coll::showMessageOnce() {
    if (!record || !departsIn(GoalDeparture::ShowsMessage, *record.get()) || isMarked(messageShown))
        return;
    messageShown = 2;
    // Stored at once instead of waiting for the next tick, and before the message object is
    // checked, so the mark counts even with no message bound.
    store().setFloat(messageKey_, 2);
    if (message) message->show();
}

// Opens the end panel without rating the run. Called by its bound name before the goal is touched,
// it leaves rated_ false, so a later touch can still rate.
void Coll::Vector() {
    if (!endPanel) return;
    endPanel->show();
    goalReached = true;
    UpdateNo();
}

void Coll::UpdateNo() {
    if (menuPanel) menuPanel->hide();
}

void Coll::addStars(int n) {
    if (auto* stars = find<Njm>()) stars->NjmNumm(static_cast<float>(n));
}

// n must be 1 to 3, the range bound in opFamily; the array is indexed with n - 1 and no check. The
// same holds for showText.
void Coll::showStar(int n) {
    ObjRef* stars[] = {&starImage1, &starImage2, &starImage3};
    if (*stars[n - 1]) (*stars[n - 1])->show();
}

void Coll::showText(int n) {
    ObjRef* texts[] = {&starText1, &starText2, &starText3};
    if (*texts[n - 1]) (*texts[n - 1])->show();
}

void Coll::Tixw2G() {
    if (coinNote) coinNote->show();
}

void Coll::CCnsCoin() {
    if (chestPanel) chestPanel->hide();
}

void Coll::CMbark() {
    if (message) message->hide();
}

void Coll::EnemysNum(float Enem) {
    enemiesDefeated = Enem;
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
