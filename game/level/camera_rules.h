#pragma once
// How the camera follows each hero kind, per level: the rules as data, and
// the placement of the camera by one rule.
#include <array>

#include "game/records/hero_kind.h"
#include "platform/core/math.h"

namespace fh {

class MobileNew;

enum class CameraRule {
    ThreeZones,  // level 11: the height follows three zones along the level
    Follow,      // no bounds
    Clamp72,     // between the left bound and 72
    Clamp42,     // between the left bound and 42.12275
};

// The first row whose levels hold a current mark decides; else Clamp42.
struct CameraRuleRow {
    std::array<int, 4> levels;  // 0 = unused slot
    CameraRule rule;
};

struct HeroCameraRules {
    HeroKind hero;
    std::array<CameraRuleRow, 3> rows;
};

inline constexpr std::array<HeroCameraRules, 4> kCameraRules = {{
    {HeroKind::Mharb,
     {{{{11}, CameraRule::ThreeZones},
       {{9, 10, 12, 26}, CameraRule::Follow},
       {{8}, CameraRule::Clamp72}}}},
    {HeroKind::Nija,
     {{{{11}, CameraRule::ThreeZones},
       {{9, 10, 12, 26}, CameraRule::Follow},
       {{7, 8}, CameraRule::Clamp72}}}},
    {HeroKind::NijaPlse,
     {{{{11}, CameraRule::ThreeZones},
       {{9, 10, 12, 26}, CameraRule::Follow},
       {{8, 9}, CameraRule::Clamp72}}}},
    // Bnt never follows unbounded: its clamp comes right after level 11.
    {HeroKind::Bnt,
     {{{{11}, CameraRule::ThreeZones},
       {{8, 9}, CameraRule::Clamp72},
       {{}, CameraRule::Clamp42}}}},  // no levels: the default
}};

// The rule for a hero kind given the record's current-level marks.
CameraRule cameraRuleFor(HeroKind hero, const MobileNew& record);

// Where the camera goes under a rule, from the hero's and the camera's
// current positions. Keeps the camera's depth; keeps its height except in
// the three zones.
Vec3 placeCamera(CameraRule rule, Vec3 hero, Vec3 camera);

}  // namespace fh
