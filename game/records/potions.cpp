/*
 * Keeps, sells and consumes potions through one table: a row of kKinds ties a kind's count and use
 * fields to its price and effect, and buy and use are instantiated per row. The counts are
 * reloaded from the store every tick, so both operations write a changed count through at once.
 * Healing goes straight into the health field of the active hero's component, which is looked up
 * anew each time.
 */
#include "game/records/potions.h"

#include "game/records/coin_bank.h"
#include "game/records/hero_record.h"
#include "game/records/level_record.h"
#include "game/records/show_hide.h"
#include "game/records/upper_layers.h"
#include "platform/core/engine.h"

namespace fh {

namespace {

// In level 9 each kind can be drunk only this many times less one per scene.
constexpr int kLimitedLevel = 9;
constexpr float kUseLimit = 3;
constexpr float kDriaPerTick = 100;

struct Kind {
    float Doa::*count;
    float Doa::*uses;
    float price;
    float heal;    // added to the health once
    bool lasting;  // instead, heals at every tick for the rest of the scene
};
// These values index both kKinds and keys_, so the rows, the keys and this list must stay in the
// same order.
enum { kGtrh, kDm, kShafe, kDria };
constexpr std::array<Kind, 4> kKinds = {{
    {&Doa::Gtrh1, &Doa::GGtrh1, 50, 30, false},
    {&Doa::Dm1, &Doa::GDm1, 75, 50, false},
    {&Doa::Shafe1, &Doa::GShafe1, 115, 100, false},
    {&Doa::Dria1, &Doa::GDria1, 200, 0, true},
}};

}  // namespace

void Doa::bind(ClassBinder<Doa>& b) {
    b.field("Gtrh1", &Doa::Gtrh1);
    b.field("Dm1", &Doa::Dm1);
    b.field("Shafe1", &Doa::Shafe1);
    b.field("Dria1", &Doa::Dria1);
    b.field("GGtrh1", &Doa::GGtrh1);
    b.field("GDm1", &Doa::GDm1);
    b.field("GShafe1", &Doa::GShafe1);
    b.field("GDria1", &Doa::GDria1);
    b.field("Driaaa", &Doa::healsEveryTick, Access::Private);
    b.op("Gtrh", &Doa::buy<kGtrh>);
    b.op("GtrhTikd", &Doa::use<kGtrh>);
    b.op("Dm", &Doa::buy<kDm>);
    b.op("DmTikd", &Doa::use<kDm>);
    b.op("Shafe", &Doa::buy<kShafe>);
    b.op("ShafeTikd", &Doa::use<kShafe>);
    b.op("Dria", &Doa::buy<kDria>);
    b.op("DriaTikd", &Doa::use<kDria>);
}

void Doa::start() {
    for (size_t i = 0; i < kKinds.size(); ++i) this->*kKinds[i].count = store().getFloat(keys_[i]);
}

void Doa::tick() {
    // The store is the truth for the counts.
    for (size_t i = 0; i < kKinds.size(); ++i) {
        this->*kKinds[i].count = store().getFloat(keys_[i]);
        store().setFloat(keys_[i], this->*kKinds[i].count);
    }
    if (!healsEveryTick) return;
    if (float* health = activeHealth()) *health += kDriaPerTick;
}

// Null at the first missing link: hero record, active hero or health component. The pointer aims
// into that component, so callers use it at once and do not keep it.
float* Doa::activeHealth() const {
    auto* record = find<Pay>();
    if (!record) return nullptr;
    auto hero = record->firstActive();
    if (!hero) return nullptr;
    Component* health = findByClassName(*this, healthClassName(*hero));
    if (!health) return nullptr;
    return &fieldByName<float>(*health, kHeroHealthField);
}

template <int K>
void Doa::buy() {
    const Kind& kind = kKinds[K];
    auto* bank = find<BankMny>();
    if (!bank) return;
    if (bank->Coin >= kind.price) {
        // The new count must reach the store within this call, as the next tick overwrites the
        // field with the stored value.
        this->*kind.count += 1;
        bank->change(-kind.price);
        store().setFloat(keys_[K], this->*kind.count);
        return;
    }
    auto* record = find<Pay>();
    if (!record) return;
    (void)showObjects(record->notEnoughMoneyPanel);
}

template <int K>
void Doa::use() {
    const Kind& kind = kKinds[K];
    if (this->*kind.count < 1) return;
    // A potion is drunk only by a hero: with no active hero to heal it is kept.
    float* health = activeHealth();
    if (!health) return;
    auto* record = find<MobileNew>();
    if (!record) return;
    // The attempt is counted before the test: in level 9 the first two bring the count to 1 and 2
    // and pass, the third reaches 3 and is refused with the potion kept. The use count is not
    // written to the store.
    if (isMarked(record->current(kLimitedLevel))) this->*kind.uses += 1;
    if (this->*kind.uses >= kUseLimit) return;
    this->*kind.count -= 1;
    if (kind.lasting)
        healsEveryTick = true;
    else
        *health += kind.heal;
    store().setFloat(keys_[K], this->*kind.count);
}

}  // namespace fh
