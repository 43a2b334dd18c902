#pragma once
// The all-time count of killed enemies, kept in the store.
#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/store/store.h"

namespace fh {

class Coll;

class Enemys : public Component {
public:
    static void bind(ClassBinder<Enemys>& b);
    void start() override;
    void tick() override;
    void Dilet() { total = 0; }  // the next tick stores the 0

    float NumEnmyTime = 0;  // carried by scenes; nothing reads it
    float total = 0;        // "NumEnmy": mirrors the stored "NumEnmy"

private:
    Ref<Coll> goal;  // "EnmyTime": the level's goal, found at start
    StoreKey numKey_{"NumEnmy"};
};

}  // namespace fh
