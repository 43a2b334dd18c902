#pragma once
// Shows the active hero's object and hides the other three: `If` once at
// its start, `iff` in every tick. `If` also closes the level-8 hint.
#include "game/records/hero_kind.h"
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace fh {

class HeroSwitch : public Component {
public:
    ObjRef NijaPlse, Mharb, Nija, Bnt;

protected:
    template <class T>
    static void bindHeroes(ClassBinder<T>& b) {
        b.template field<ObjRef>("NijaPlse", &HeroSwitch::NijaPlse);
        b.template field<ObjRef>("Mharb", &HeroSwitch::Mharb);
        b.template field<ObjRef>("Nija", &HeroSwitch::Nija);
        b.template field<ObjRef>("Bnt", &HeroSwitch::Bnt);
    }
    // Shows the first active hero (order Nija, Mharb, NijaPlse, Bnt).
    void switchHeroes();

private:
    ObjRef& heroObject(HeroKind k);
};

class If : public HeroSwitch {
public:
    static void bind(ClassBinder<If>& b);
    void start() override { switchHeroes(); }
    void Cluz();
};

class iff : public HeroSwitch {
public:
    static void bind(ClassBinder<iff>& b) { bindHeroes(b); }
    void tick() override { switchHeroes(); }
};

}  // namespace fh
