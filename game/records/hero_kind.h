#pragma once
// The four heroes. Mharb is always owned and is the default.
#include <array>
#include <string_view>
#include <type_traits>

namespace fh {

enum class HeroKind { Mharb, Nija, NijaPlse, Bnt };

inline constexpr std::array<HeroKind, 4> kAllHeroes = {HeroKind::Mharb, HeroKind::Nija,
                                                       HeroKind::NijaPlse, HeroKind::Bnt};

inline constexpr std::string_view heroName(HeroKind k) {
    constexpr std::string_view names[] = {"Mharb", "Nija", "NijaPlse", "Bnt"};
    return names[static_cast<int>(k)];
}

// The registered class of a hero kind's health component (a level actor):
// PlayerHealth, PlayerNijaHealth, PlayerNijaPlseHealth, PlayerBntHealth.
inline constexpr std::string_view healthClassName(HeroKind k) {
    constexpr std::string_view names[] = {"PlayerHealth", "PlayerNijaHealth",
                                          "PlayerNijaPlseHealth", "PlayerBntHealth"};
    return names[static_cast<int>(k)];
}

// The member named after a hero kind (Mharb, Nija, NijaPlse, Bnt) of a
// component that keeps one per hero: flags, hero objects.
template <class T>
auto& heroMember(T& owner, HeroKind k) {
    switch (k) {
        case HeroKind::Mharb:
            return owner.Mharb;
        case HeroKind::Nija:
            return owner.Nija;
        case HeroKind::NijaPlse:
            return owner.NijaPlse;
        case HeroKind::Bnt:
            break;
    }
    return owner.Bnt;
}

// Calls f with std::integral_constant<HeroKind, k>: a kind known only at
// run time picks the template made for it (HeroHealthOf<K>, EnemyAIOf<K>),
// so a lookup is typed instead of by class name.
template <class F>
decltype(auto) withHeroKind(HeroKind k, F&& f) {
    switch (k) {
        case HeroKind::Mharb:
            return f(std::integral_constant<HeroKind, HeroKind::Mharb>{});
        case HeroKind::Nija:
            return f(std::integral_constant<HeroKind, HeroKind::Nija>{});
        case HeroKind::NijaPlse:
            return f(std::integral_constant<HeroKind, HeroKind::NijaPlse>{});
        case HeroKind::Bnt:
            break;
    }
    return f(std::integral_constant<HeroKind, HeroKind::Bnt>{});
}

// Mark values: 2 means set, anything else (1 included) means clear.
inline constexpr bool isMarked(float v) {
    return v == 2.0f;
}
inline constexpr bool isMarked(int v) {
    return v == 2;
}

}  // namespace fh
