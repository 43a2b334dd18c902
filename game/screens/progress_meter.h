#pragma once
// The progress meter: the highest cleared level (1..20) on a bar in three
// tiers, and a one-time notice on reaching the second and the third tier.
#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/store/store.h"
#include "platform/ui/widgets.h"

namespace fh {

class ScriptMYVector : public Component {
public:
    static void bind(ClassBinder<ScriptMYVector>& b);

    Ref<Slider> SliderNumS, SliderNumS1, SliderNumS2, SliderNumS3;
    ObjRef SliderNum, SliderNum1, SliderNum2, SliderNum3;  // tier bars
    ObjRef SliderIm, SliderIm1, SliderIm2, SliderIm3;      // tier pictures
    ObjRef tierTwoNotice, tierThreeNotice;                 // "Mbark", "Mbark2"
    // "VEctorNum": the highest cleared level, written by the level progress record.
    float highestCleared = 0;
    float tierTwoLevel = 0;  // "VEc2": the position within tier 2 and beyond, in levels
    // "fa", "fa2": 2 once the tier 2 / tier 3 notice has been shown.
    float tierTwoNoticeShown = 0, tierThreeNoticeShown = 0;
    float unusedTrue = 0, unusedCount = 0;  // "True", "numScriptMy": carried by scenes, unused

    void start() override;
    void tick() override;
    void VEctor(float Ve);
    void Dilet();
    void CMbark();

private:
    void ifff();
    [[nodiscard]] bool updateTierTwoLevel();
    [[nodiscard]] bool showTier();

    StoreKey levelKey_{"VEctorNum"}, faKey_{"fa"}, fa2Key_{"fa2"};
};

}  // namespace fh
