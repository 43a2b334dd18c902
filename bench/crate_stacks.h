#pragma once
// The bare Box2D world both frame and physics benchmarks measure against:
// a ground and stacks of 0.8-unit crates, column c at x(c), row r at y(r).
#include <box2d/box2d.h>

#include <vector>

namespace fh::bench {

template <class X, class Y>
std::vector<b2Body*> addGroundAndCrates(b2World& world, int columns, int rows, X x, Y y) {
    b2BodyDef groundDef;
    groundDef.position.Set(0, -0.5f);
    b2PolygonShape groundShape;
    groundShape.SetAsBox(40, 0.5f);
    world.CreateBody(&groundDef)->CreateFixture(&groundShape, 0);
    b2PolygonShape box;
    box.SetAsBox(0.4f, 0.4f);
    std::vector<b2Body*> crates;
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position.Set(x(c), y(r));
            b2Body* b = world.CreateBody(&def);
            b->CreateFixture(&box, 1.5625f);  // 1 kg, as the engine's Body default
            crates.push_back(b);
        }
    return crates;
}

}  // namespace fh::bench
