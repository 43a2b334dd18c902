#pragma once
// The level camera: follows the active hero within the level's bounds.
// CanvseCamra turns its object to face the way the main camera faces.
#include "game/records/hero_kind.h"
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace fh {

class CameraFolo : public Component {
public:
    static void bind(ClassBinder<CameraFolo>& b);
    void tick() override;

    ObjRef Bnt;

private:
    template <class T>
    friend auto& heroMember(T& owner, HeroKind k);
    ObjRef& heroObject(HeroKind k);
    ObjRef Mharb, Nija, NijaPlse;
};

class CanvseCamra : public Component {
public:
    static void bind(ClassBinder<CanvseCamra>&) {}
    void tick() override;
};

}  // namespace fh
