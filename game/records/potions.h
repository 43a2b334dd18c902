#pragma once
// Potions of four kinds: bought with coins, drunk in a level to restore the
// active hero's health.
#include <array>

#include "game/records/hero_kind.h"
#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/store/store.h"

namespace fh {

class Doa : public Component {
public:
    static void bind(ClassBinder<Doa>& b);

    float Gtrh1 = 0, Dm1 = 0, Shafe1 = 0, Dria1 = 0;      // potions held, per kind
    float GGtrh1 = 0, GDm1 = 0, GShafe1 = 0, GDria1 = 0;  // uses counted in level 9

    void start() override;
    void tick() override;

private:
    template <int Kind>
    void buy();
    template <int Kind>
    void use();
    // The active hero's health points (the field "H" of its health
    // component, a level actor), testing Mharb, Nija, NijaPlse, Bnt in
    // turn; null when there is none.
    float* activeHealth() const;

    bool healsEveryTick = false;  // "Driaaa": a Dria was drunk; health grows every tick from now on
    std::array<StoreKey, 4> keys_{StoreKey{"Gtrh1"}, StoreKey{"Dm1"}, StoreKey{"Shafe1"},
                                  StoreKey{"Dria1"}};
};

}  // namespace fh
