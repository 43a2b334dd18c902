// The turning traps (the scenario runner cannot read a rotation).
#include "engine_fixture.h"
#include "game/register.h"

namespace fh::test {
namespace {

class heroTraps : public EngineTest {
protected:
    heroTraps() {
        registerGame(registry);
        log.addSink([this](std::string_view l) { lines.emplace_back(l); });
    }
    SceneObject& trap() { return *engine->scene()->findObject("Trap"); }
    void scene(const std::string& component, float y = 0) {
        addScene("S", R"({"objects": [{"name": "Trap", "pos": [0, )" + std::to_string(y) +
                          R"(, 0], "components": [)" + component + "]}]}");
        load("S");
    }
    std::vector<std::string> lines;
};

TEST_F(heroTraps, RotiionTrapTurnsOnlyWithATurnStepOfTen) {
    struct Case {
        float z, speed, degreesPerSecond;
    };
    const Case cases[] = {{10, 3, 30}, {-10, 2, -20}, {5, 3, 0}, {10, 0, 0}};
    for (const Case& c : cases) {
        scene(R"({"class": "RotiionTrap", "rotion": [0, 0, )" + std::to_string(c.z) +
              R"(], "Speed": )" + std::to_string(c.speed) + "}");
        for (int i = 0; i < 60; ++i) engine->frame(1.0 / 60.0);
        EXPECT_NEAR(trap().localRotation().z, c.degreesPerSecond, 1e-3) << c.z << " " << c.speed;
        scenes.texts.clear();
        scenes.order.clear();
    }
}

TEST_F(heroTraps, RotiionTrapSwingsBackBetweenItsTurnPoints) {
    // At its top height it turns down; at -90 degrees it turns up again,
    // standing still in that tick.
    scene(R"({"class": "RotiionTrap", "rotion": [0, 0, 10], "Speed": 60})", 4.56f);
    engine->frame(0.1);  // down by 60 degrees
    EXPECT_NEAR(trap().localRotation().z, -60, 1e-3);
    EXPECT_EQ(lines, std::vector<std::string>{"t"});
    engine->frame(0.05);  // -90
    engine->frame(0.05);  // the turn back: no turn in this tick
    EXPECT_NEAR(trap().localRotation().z, -90, 1e-3);
    EXPECT_EQ(lines.size(), 2u);
    trap().setPosition({0, 0, 0});
    engine->frame(0.05);
    EXPECT_NEAR(trap().localRotation().z, -60, 1e-3);
}

TEST_F(heroTraps, RotiionTrap2TurnsBySpeedAboutEveryAxis) {
    scene(R"({"class": "RotiionTrap2", "rotino": [1, 2, 3], "Speed": 4})");
    engine->frame(0.05);
    engine->setTimeScale(0);
    engine->frame(0.05);  // paused: no turn
    Vec3 r = trap().localRotation();
    EXPECT_NEAR(r.x, 0.2f, 1e-5);
    EXPECT_NEAR(r.y, 0.4f, 1e-5);
    EXPECT_NEAR(r.z, 0.6f, 1e-5);
}

}  // namespace
}  // namespace fh::test
