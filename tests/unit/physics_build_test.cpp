// Building the world from the scene: what Box2D cannot build is refused with
// the scene, mass is spread over the solid shapes, and collider changes made
// by code are picked up.
#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include "physics_fixture.h"

namespace fh::test {
namespace {

using PhysicsBuild = PhysicsTest;

TEST_F(PhysicsBuild, ScenesWithShapesBox2dCannotBuildAreRefused) {
    struct Case {
        const char* components;
        const char* says;
    };
    const Case cases[] = {
        {R"({"class": "Body", "type": "floaty"})",
         R"(Body.type must be "dynamic", "kinematic" or "static", got "floaty")"},
        {R"({"class": "Body", "mass": 0})", "Body.mass must be above 0, got 0"},
        {R"({"class": "BoxCollider", "size": [0, 1, 0]})",
         "BoxCollider.size must be at least 0.001 wide and high, got [0, 1]"},
        {R"({"class": "CircleCollider", "radius": -1})",
         "CircleCollider.radius must be at least 0.001, got -1"},
        {R"({"class": "PolygonCollider", "points": [0, 0, 1, 0]})",
         "PolygonCollider.points must hold 3 to 8 points (x, y pairs), got 4 numbers"},
        {R"({"class": "PolygonCollider", "points": [0, 0, 1, 1, 2, 2]})",
         "PolygonCollider.points enclose no area"},
        {R"({"class": "TileMap", "map": "small.json", "tileSize": 0})",
         "TileMap.tileSize must be at least 0.001, got 0"},
    };
    for (const Case& c : cases) {
        errors.clear();
        addScene("Bad", std::string(R"({"objects": [{"name": "Thing", "components": [)") +
                            c.components + "]}]}");
        load("Bad");
        EXPECT_EQ(engine->scene(), nullptr) << c.components;
        ASSERT_EQ(errors.size(), 1u) << c.components;
        EXPECT_EQ(errors[0].rfind(std::string("Bad.json: object \"Thing\", ") + c.says, 0), 0u)
            << errors[0];
        scenes.texts.erase("Bad");
        scenes.order.pop_back();
    }
}

TEST_F(PhysicsBuild, MassIsSharedByTheSolidShapesOnly) {
    start(R"({"objects": [{"name": "Hero", "pos": [0, 5, 0],
      "components": [{"class": "Body", "mass": 3}, {"class": "BoxCollider", "size": [1, 2, 0]},
                     {"class": "CircleCollider", "radius": 0.5, "offset": [0, -1, 0]}],
      "children": [{"name": "Hitbox", "pos": [2, 0, 0],
        "components": [{"class": "BoxCollider", "size": [2, 2, 0], "isTrigger": true}]}]}]})");
    auto* b = static_cast<b2Body*>(body("Hero")->backend);
    EXPECT_NEAR(b->GetMass(), 3.0f, 1e-5f);
    // A trigger far to the side does not pull the centre of mass over.
    EXPECT_LT(std::fabs(b->GetLocalCenter().x), 1e-5f);
    // A solid hitbox does weigh, until switched to a trigger again.
    obj("Hitbox")->get<BoxCollider>()->setTrigger(false);
    frames(1);
    EXPECT_NEAR(b->GetMass(), 3.0f, 1e-5f);
    EXPECT_GT(b->GetLocalCenter().x, 0.5f);
    obj("Hitbox")->get<BoxCollider>()->setTrigger(true);
    frames(1);
    EXPECT_LT(std::fabs(b->GetLocalCenter().x), 1e-5f);
}

TEST_F(PhysicsBuild, ColliderFieldsChangedByCodeRebuildTheShape) {
    start(kGroundAndCrate);
    ASSERT_GT(framesUntilResting("Crate"), 0);
    auto* box = obj("Crate")->get<BoxCollider>();
    box->size = {2, 2, 0};
    box->offset = {0, 1, 0};
    frames(60);
    // Its bottom is now level with the object: the object sinks to the ground.
    EXPECT_NEAR(y("Crate"), 0.0f, 0.02f);
    auto* b = static_cast<b2Body*>(body("Crate")->backend);
    EXPECT_NEAR(b->GetMass(), 1.0f, 1e-5f);
    auto* shape = static_cast<b2PolygonShape*>(b->GetFixtureList()->GetShape());
    EXPECT_NEAR(shape->m_centroid.y, 1.0f, 1e-5f);
    EXPECT_EQ(box->backend, b->GetFixtureList());
    EXPECT_TRUE(errors.empty());

    // A change Box2D cannot build is reported once; the old shape stays.
    box->size = {0, 2, 0};
    frames(5);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("object \"Crate\", BoxCollider.size must be"), std::string::npos);
    EXPECT_NEAR(y("Crate"), 0.0f, 0.02f);
}

TEST_F(PhysicsBuild, BodyFieldsChangedByCodeApplyAtTheNextStep) {
    start(R"({"objects": [{"name": "Crate", "pos": [0, 0, 0],
      "components": [{"class": "Body"}, {"class": "BoxCollider"}]}]})");
    body("Crate")->gravityScale = 0;
    frames(30);
    EXPECT_EQ(y("Crate"), 0.0f);
    body("Crate")->gravityScale = -1;  // falls upward
    frames(30);
    EXPECT_GT(y("Crate"), 1.0f);
    body("Crate")->type = "static";
    float stopped = y("Crate");
    frames(30);
    EXPECT_EQ(y("Crate"), stopped);
    EXPECT_EQ(body("Crate")->velocity().y, 0.0f);
}

}  // namespace
}  // namespace fh::test
