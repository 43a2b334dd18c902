#pragma once
// The health of one hero kind; registered four times, once per hero
// (PlayerHealth, PlayerNijaHealth, PlayerNijaPlseHealth, PlayerBntHealth).
#include "game/progress/hero_kind.h"
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace fh {

class HeroHealth : public Component {
public:
    explicit HeroHealth(HeroKind kind = HeroKind::Mharb) : kind_(kind) {}
    static void bind(ClassBinder<HeroHealth>& b);
    HeroKind kind() const { return kind_; }

    float H = 100;  // health points; not clamped

private:
    HeroKind kind_;
};

// The registered class name of a hero kind's health component.
std::string_view healthClassName(HeroKind k);

}  // namespace fh
