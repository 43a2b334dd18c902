// The camera's rule per level and hero kind, and its bounds at the exact
// precision they are compared in.
#include <gtest/gtest.h>

#include <cmath>

#include "engine_fixture.h"
#include "game/level/camera_rules.h"
#include "game/records/level_record.h"
#include "game/register.h"

namespace fh {
namespace {

using R = CameraRule;

TEST(heroCamera, RulePerLevelAndHero) {
    // The resulting rule for levels 1..26 and for no level, per hero
    // (Mharb, Nija, NijaPlse, Bnt).
    struct Row {
        int level;
        R mharb, nija, nijaPlse, bnt;
    };
    std::vector<Row> rows;
    for (int n : {1, 2, 3, 4, 5, 6, 13, 17, 20, 24, 25, 0})
        rows.push_back({n, R::Clamp42, R::Clamp42, R::Clamp42, R::Clamp42});
    rows.push_back({7, R::Clamp42, R::Clamp72, R::Clamp42, R::Clamp42});
    rows.push_back({8, R::Clamp72, R::Clamp72, R::Clamp72, R::Clamp72});
    rows.push_back({9, R::Follow, R::Follow, R::Follow, R::Clamp72});
    rows.push_back({10, R::Follow, R::Follow, R::Follow, R::Clamp42});
    rows.push_back({11, R::ThreeZones, R::ThreeZones, R::ThreeZones, R::ThreeZones});
    rows.push_back({12, R::Follow, R::Follow, R::Follow, R::Clamp42});
    rows.push_back({26, R::Follow, R::Follow, R::Follow, R::Clamp42});
    for (const Row& row : rows) {
        MobileNew record;
        record.currentMarks = {};
        if (row.level) record.currentMarks[row.level] = 2;
        EXPECT_EQ(cameraRuleFor(HeroKind::Mharb, record), row.mharb) << row.level;
        EXPECT_EQ(cameraRuleFor(HeroKind::Nija, record), row.nija) << row.level;
        EXPECT_EQ(cameraRuleFor(HeroKind::NijaPlse, record), row.nijaPlse) << row.level;
        EXPECT_EQ(cameraRuleFor(HeroKind::Bnt, record), row.bnt) << row.level;
    }
    // A mark of 1 is no mark.
    MobileNew record;
    record.currentMarks = {};
    record.currentMarks[11] = 1;
    EXPECT_EQ(cameraRuleFor(HeroKind::Mharb, record), R::Clamp42);
}

float below(float x) {
    return std::nextafter(x, -1e9f);
}
float above(float x) {
    return std::nextafter(x, 1e9f);
}

TEST(heroCamera, ClampBoundsAtTheirPrecision) {
    const float left = static_cast<float>(-0.003590807);  // written as the nearest float
    const float right42 = static_cast<float>(42.12275);   // 42.122749..., below 42.12275
    const Vec3 cam{5, 2, -10};
    struct Case {
        R rule;
        float heroX;
        float camX;
    };
    const Case cases[] = {
        // The left bound is a double: the float nearest it lies above it and
        // is followed; the float below is clamped.
        {R::Clamp42, left, left},
        {R::Clamp42, below(left), left},
        {R::Clamp42, -1, left},
        {R::Clamp42, 30, 30},
        // 42.12275 as a double: its nearest float is below it, so followed;
        // the next float up is clamped back to the nearest float.
        {R::Clamp42, right42, right42},
        {R::Clamp42, above(right42), right42},
        {R::Clamp42, 50, right42},
        // 72 is a float bound.
        {R::Clamp72, below(72), below(72)},
        {R::Clamp72, 72, 72},
        {R::Clamp72, 80, 72},
        {R::Clamp72, below(left), left},
        {R::Follow, -50, -50},
        {R::Follow, 500, 500},
    };
    for (const Case& c : cases) {
        Vec3 p = placeCamera(c.rule, {c.heroX, 7, 3}, cam);
        EXPECT_EQ(p.x, c.camX) << static_cast<int>(c.rule) << " at " << c.heroX;
        EXPECT_EQ(p.y, cam.y);
        EXPECT_EQ(p.z, cam.z);
    }
}

TEST(heroCamera, ThreeZonesAtTheirPrecision) {
    const Vec3 cam{5, 2, -10};
    const float z1 = static_cast<float>(16.02);  // above the double 16.02
    const float z3 = static_cast<float>(36.2);   // above the double 36.2
    struct Case {
        float heroX;
        bool moves;
        float camY;  // with the hero at height 3
    };
    const Case cases[] = {
        {10, true, 0},         {below(z1), true, 0},   // zone 1
        {z1, true, 3},         {20, true, 3},          // zone 2, from the float of 16.02
        {36, true, 3},                                 // 36 is a float bound
        {above(36), false, 2}, {below(z3), false, 2},  // between: the camera waits
        {z3, true, 6},         {40, true, 6},          // zone 3
    };
    for (const Case& c : cases) {
        Vec3 p = placeCamera(R::ThreeZones, {c.heroX, 3, 1}, cam);
        EXPECT_EQ(p.x, c.moves ? c.heroX : cam.x) << c.heroX;
        EXPECT_EQ(p.y, c.camY) << c.heroX;
        EXPECT_EQ(p.z, cam.z) << c.heroX;
    }
}

class heroCanvas : public test::EngineTest {
protected:
    heroCanvas() { registerGame(registry); }
};

TEST_F(heroCanvas, TurnsToFaceTheWayTheCameraFaces) {
    addScene("S", R"({"objects": [
      {"name": "Cam", "rot": [0, 0, 30], "components": [{"class": "Camera"}]},
      {"name": "Holder", "rot": [0, 0, 10], "children": [
        {"name": "Canvas", "components": [{"class": "CanvseCamra"}]}]}]})");
    load("S");
    frames(1);
    SceneObject* canvas = engine->scene()->findObject("Canvas");
    EXPECT_NEAR(canvas->worldRotationZ(), 30, 1e-3);
    EXPECT_NEAR(canvas->localRotation().z, 20, 1e-3);
}

}  // namespace
}  // namespace fh
