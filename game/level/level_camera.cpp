#include "game/level/level_camera.h"

#include <cmath>

#include "game/level/camera_rules.h"
#include "game/records/hero_record.h"
#include "game/records/level_record.h"
#include "platform/render/drawables.h"

namespace fh {

void CameraFolo::bind(ClassBinder<CameraFolo>& b) {
    b.field("Mharb", &CameraFolo::Mharb, Access::Private);
    b.field("Nija", &CameraFolo::Nija, Access::Private);
    b.field("NijaPlse", &CameraFolo::NijaPlse, Access::Private);
    b.field("Bnt", &CameraFolo::Bnt);
}

ObjRef& CameraFolo::heroObject(HeroKind k) {
    return heroMember(*this, k);
}

void CameraFolo::tick() {
    auto* pay = find<Pay>();
    auto* record = find<MobileNew>();
    if (!pay || !record) return;
    // Every active hero places the camera in turn; the last one stands.
    for (HeroKind k : {HeroKind::Nija, HeroKind::Mharb, HeroKind::NijaPlse, HeroKind::Bnt}) {
        if (!isMarked(pay->activeFlag(k))) continue;
        SceneObject* hero = heroObject(k).get();
        if (!hero) return;
        object().setPosition(
            placeCamera(cameraRuleFor(k, *record), hero->position(), object().position()));
    }
}

void CanvseCamra::tick() {
    auto* cam = find<Camera>();
    if (!cam) return;
    // Looking along the camera's forward (always -z here) with its up as up
    // leaves only the turn about z to match.
    Vec3 up = cam->up();
    float worldZ = std::atan2(-up.x, up.y) * 180.0f / 3.14159265358979323846f;
    float parentZ = object().parent() ? object().parent()->worldRotationZ() : 0.0f;
    object().setLocalRotation({0, 0, worldZ - parentZ});
}

}  // namespace fh
