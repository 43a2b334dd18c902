#include "game/level/camera_rules.h"

#include "game/records/level_record.h"

namespace fh {

namespace {

// The bounds keep the precision they were tuned with: a double bound is
// tested against the hero's x widened to double, a float bound in float.
constexpr double kLeftBound = -0.003590807;
constexpr float kRightBound72 = 72.0f;
constexpr double kRightBound42 = 42.12275;
constexpr double kZone1End = 16.02;   // zone 1: x <= 16.02, zone 2 from 16.02
constexpr float kZone2End = 36.0f;    // zone 2 up to 36
constexpr double kZone3Start = 36.2;  // zone 3 from 36.2; in between the camera waits
constexpr float kZone1Height = 0.0f;
constexpr float kZone3Height = 6.0f;

Vec3 clampX(Vec3 hero, Vec3 cam, bool pastRight, float right) {
    if (static_cast<double>(hero.x) <= kLeftBound)
        return {static_cast<float>(kLeftBound), cam.y, cam.z};
    if (pastRight) return {right, cam.y, cam.z};
    return {hero.x, cam.y, cam.z};
}

}  // namespace

CameraRule cameraRuleFor(HeroKind hero, const MobileNew& record) {
    for (const auto& rules : kCameraRules) {
        if (rules.hero != hero) continue;
        for (const auto& row : rules.rows)
            for (int n : row.levels)
                if (n != 0 && isMarked(record.current(n))) return row.rule;
    }
    return CameraRule::Clamp42;
}

Vec3 placeCamera(CameraRule rule, Vec3 hero, Vec3 cam) {
    double x = hero.x;
    switch (rule) {
        case CameraRule::Follow:
            return {hero.x, cam.y, cam.z};
        case CameraRule::Clamp72:
            return clampX(hero, cam, hero.x >= kRightBound72, kRightBound72);
        case CameraRule::Clamp42:
            return clampX(hero, cam, x >= kRightBound42, static_cast<float>(kRightBound42));
        case CameraRule::ThreeZones:
            // Three tests one after another; each may move the camera again.
            if (x <= kZone1End) cam = {hero.x, kZone1Height, cam.z};
            if (x >= kZone1End && hero.x <= kZone2End) cam = {hero.x, hero.y, cam.z};
            if (x >= kZone3Start) cam = {hero.x, kZone3Height, cam.z};
            return cam;
    }
    return cam;
}

}  // namespace fh
