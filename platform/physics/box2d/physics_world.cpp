/*
 * Builds the Box2D side of a scene: body records first, then fixture records for colliders and
 * solid map cells, then the fixtures, and last the masses, which need all fixtures of a body in
 * place. A fixture names its body by index, since the record vectors may move while they grow. The
 * indices are also stored as Box2D user data, which leads from a contact back to the scene
 * objects. Validation stops at the first problem, while building reports a bad collider or map and
 * goes on without it.
 */
#include "platform/physics/box2d/physics_world.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <filesystem>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/text.h"
#include "platform/physics/body.h"
#include "platform/physics/box2d/tile_cells.h"
#include "platform/tilemap/tile_map.h"
#include "platform/tilemap/tiled_map.h"

namespace fh {

namespace {

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
constexpr float kMapFriction = 0.4f;  // the colliders' default

std::string bodyProblem(const Body& b) {
    b2BodyType type;
    if (!parseBodyType(b.type, type))
        return "Body.type must be \"dynamic\", \"kinematic\" or \"static\", got \"" + b.type + "\"";
    // The negated test also refuses a NaN mass, which `b.mass <= 0` would let through.
    if (type == b2_dynamicBody && !(b.mass > 0))
        return "Body.mass must be above 0, got " + floatText(b.mass);
    return {};
}

}  // namespace

bool parseBodyType(const std::string& t, b2BodyType& out) {
    if (t == "dynamic")
        out = b2_dynamicBody;
    else if (t == "kinematic")
        out = b2_kinematicBody;
    else if (t == "static")
        out = b2_staticBody;
    else
        return false;
    return true;
}

bool validatePhysics(const Scene& scene, std::string& error) {
    for (const SceneObject* o : scene.objects())
        for (const auto& c : o->components()) {
            std::string what;
            if (auto* body = dynamic_cast<const Body*>(c.get()))
                what = bodyProblem(*body);
            else if (auto* col = dynamic_cast<const Collider*>(c.get()))
                what = shapeProblem(*col);
            else if (auto* map = dynamic_cast<const TileMap*>(c.get());
                     map && map->solid && !(map->tileSize > 0))
                what = "TileMap.tileSize must be above 0, got " + floatText(map->tileSize);
            if (what.empty()) continue;
            error = scene.name() + ".json: object \"" + o->name() + "\", " + what;
            return false;
        }
    return true;
}

PhysicsWorld::PhysicsWorld(const PhysicsSettings& settings, Engine& engine)
    : settings_(settings), engine_(engine) {
    world_ = std::make_unique<b2World>(b2Vec2(settings.gravity.x, settings.gravity.y));
    world_->SetAllowSleeping(settings.allowSleep);
    world_->SetContactListener(&contacts_);
}

PhysicsWorld::~PhysicsWorld() {
    world_->SetContactListener(nullptr);
}

void PhysicsWorld::detach() {
    for (auto& b : bodies_)
        if (b.body) b.body->backend = nullptr;
    for (auto& f : fixtures_)
        if (f.collider) f.collider->backend = nullptr;
}

void PhysicsWorld::report(const std::string& what) const {
    engine_.reportError(sceneFile_ + ": " + what);
}

void PhysicsWorld::build(Scene& scene) {
    sceneFile_ = scene.name() + ".json";
    // Bodies first, in scene order (parents before children), so every
    // collider finds the body of its nearest ancestor.
    for (SceneObject* o : scene.objects())
        if (Body* b = o->get<Body>()) addBody(*o, b);
    for (SceneObject* o : scene.objects())
        for (const auto& c : o->components()) {
            if (auto* col = dynamic_cast<Collider*>(c.get()))
                addCollider(*o, *col);
            else if (auto* map = dynamic_cast<TileMap*>(c.get()); map && map->solid)
                addMap(*o, *map);
        }
    // The densities are still 0 here. refreshMass() sets them below, once the areas of all of a
    // body's fixtures can be summed.
    for (uint32_t i = 0; i < fixtures_.size(); ++i) createFixture(fixtures_[i], i);
    for (auto& b : bodies_) {
        refreshMass(b);
        b.stamp = b.obj->transformStamp();
    }
    reserveWaking();
    bodyOf_.clear();
    staticOf_.clear();
}

uint32_t PhysicsWorld::addBody(SceneObject& obj, Body* body) {
    b2BodyDef def;
    def.type = b2_staticBody;
    Vec3 p = obj.position();
    def.position.Set(p.x, p.y);
    def.angle = obj.worldRotationZ() * kDegToRad;
    def.enabled = obj.live() && (!body || body->simulated());
    // The size before the push_back below is the index this record will get, so no other record
    // may be added in between.
    def.userData.pointer = bodies_.size();  // its record, for waking
    if (body) {
        // On an unknown type the parser leaves its output alone, so the body stays static as set
        // above.
        parseBodyType(body->type, def.type);
        def.gravityScale = body->gravityScale;
        def.fixedRotation = body->fixedRotation;
        def.linearDamping = body->linearDamping;
        def.linearVelocity.Set(body->velocity().x, body->velocity().y);
    }
    BodyRec rec;
    rec.obj = &obj;
    rec.body = body;
    rec.b2 = world_->CreateBody(&def);
    if (body) {
        body->backend = rec.b2;
        rec.type = body->type;
        rec.mass = body->mass;
    }
    auto index = static_cast<uint32_t>(bodies_.size());
    bodies_.push_back(std::move(rec));
    (body ? bodyOf_ : staticOf_)[&obj] = index;
    return index;
}

// The search starts at the object itself and takes the nearest Body upwards. Without one, the
// object gets a static body of its own, which its further colliders and map share. Static bodies
// are not looked up through parents, so a child never joins its parent's.
uint32_t PhysicsWorld::bodyFor(SceneObject& obj) {
    for (const SceneObject* p = &obj; p; p = p->parent())
        if (auto it = bodyOf_.find(p); it != bodyOf_.end()) return it->second;
    if (auto it = staticOf_.find(&obj); it != staticOf_.end()) return it->second;
    return addBody(obj, nullptr);
}

void PhysicsWorld::addCollider(SceneObject& obj, Collider& c) {
    if (std::string problem = shapeProblem(c); !problem.empty()) {
        report("object \"" + obj.name() + "\", " + problem);
        return;
    }
    FixtureRec f;
    f.owner = &obj;
    f.collider = &c;
    f.body = bodyFor(obj);
    f.group = static_cast<uint32_t>(fixtures_.size());
    f.desc = descOf(c);
    f.frame = frameIn(obj, *bodies_[f.body].obj);
    f.active = obj.live() && c.enabled();
    fixtures_.push_back(std::move(f));
}

void PhysicsWorld::addMap(SceneObject& obj, const TileMap& map) {
    std::string path = settings_.mapDir.empty()
                           ? map.map
                           : (std::filesystem::path(settings_.mapDir) / map.map).string();
    TiledMap tiles;
    std::string error;
    if (!loadTiledMap(path, tiles, error)) {
        report("object \"" + obj.name() + "\", TileMap: " + error);
        return;
    }
    const TiledLayer* solid = nullptr;
    // If several layers have this name, the last one wins.
    for (const auto& layer : tiles.layers)
        if (layer.name == "solid") solid = &layer;
    if (!solid) {
        report("object \"" + obj.name() + "\", TileMap: " + path +
               ": no tile layer named \"solid\" (a map that does not collide wants solid: false)");
        return;
    }
    uint32_t body = bodyFor(obj);
    Frame frame = frameIn(obj, *bodies_[body].obj);
    // The index the map's first cell will get. It cannot clash with a collider's group, which is
    // that collider's own record index.
    auto group = static_cast<uint32_t>(fixtures_.size());
    const float ts = map.tileSize;
    // Row 0 is the top; the bottom row sits on the object's y.
    for (const CellRect& r : mergeSolidCells(solid->gids, tiles.width, tiles.height)) {
        // With tileSize 1 and a map 10 rows high, a rectangle at column 3, row 8, 4 wide and 2
        // high spans x 3 to 7 and y 0 to 2, so its box has centre (5, 1) and half extents (2, 1).
        float x0 = r.col * ts, x1 = (r.col + r.cols) * ts;
        float y0 = (tiles.height - r.row - r.rows) * ts, y1 = (tiles.height - r.row) * ts;
        FixtureRec f;
        f.owner = &obj;
        f.body = body;
        f.group = group;
        f.desc = boxDesc({(x0 + x1) / 2, (y0 + y1) / 2}, {(x1 - x0) / 2, (y1 - y0) / 2});
        f.frame = frame;
        f.active = obj.live();
        fixtures_.push_back(std::move(f));
    }
}

void PhysicsWorld::createFixture(FixtureRec& f, uint32_t index) {
    PlacedShape placed;
    placeShape(f.desc, f.frame, placed);
    b2FixtureDef def;
    def.shape = placed.shape;
    def.isSensor = f.collider && f.collider->isTrigger();
    def.density = def.isSensor ? 0 : bodies_[f.body].density;
    def.friction = f.collider ? f.collider->friction : kMapFriction;
    def.restitution = f.collider ? f.collider->bounciness : 0;
    def.userData.pointer = ContactCollector::userData(f.group, index);
    if (!f.active) def.filter = noContacts();
    // Box2D clones the shape, so `placed` may go out of scope after this call.
    f.fixture = bodies_[f.body].b2->CreateFixture(&def);
    if (f.collider) f.collider->backend = f.fixture;
    f.stamp = f.owner->transformStamp();
}

void PhysicsWorld::rebuildFixture(FixtureRec& f, uint32_t index) {
    // Read before the fixture is destroyed, since its shape goes with it.
    const int32 boxes = f.fixture->GetShape()->GetChildCount();
    // This ends the fixture's contacts through EndContact(). If they touch again in the same
    // collector step they are not reported as new, so beginStep() has to come before any rebuild.
    bodies_[f.body].b2->DestroyFixture(f.fixture);
    createFixture(f, index);
    refreshMass(bodies_[f.body]);
    // A collider moved or resized in play keeps its number of boxes: the
    // room for waking is counted again only when a shape gained some.
    if (f.fixture->GetShape()->GetChildCount() > boxes) reserveWaking();
}

void PhysicsWorld::refreshMass(BodyRec& b) {
    if (!b.body) return;
    // Triggers weigh nothing; the solid shapes share Body::mass by area.
    float area = 0;
    for (b2Fixture* f = b.b2->GetFixtureList(); f; f = f->GetNext())
        if (!f->IsSensor()) area += areaOf(*f->GetShape());
    // A mass of 2 over solid areas of 1 and 3 gives density 0.5, so the shapes weigh 0.5 and 1.5.
    // A body with only triggers has area 0 and takes density 0 instead of dividing by it.
    b.density = area > 0 ? b.body->mass / area : 0;
    for (b2Fixture* f = b.b2->GetFixtureList(); f; f = f->GetNext())
        f->SetDensity(f->IsSensor() ? 0 : b.density);
    // SetDensity() does not touch the body's mass; this call recomputes it from the fixtures.
    b.b2->ResetMassData();
    b.mass = b.body->mass;
}

// Box2D lets two fixtures touch when each one's mask includes the other's category, which cannot
// hold with both fields 0. The group index keeps its default of 0, because a positive one shared
// by two fixtures would override the masks.
b2Filter PhysicsWorld::noContacts() {
    b2Filter f;
    f.categoryBits = 0;
    f.maskBits = 0;
    return f;
}

int PhysicsWorld::fixtureCount(const SceneObject& obj) const {
    int n = 0;
    for (const auto& f : fixtures_)
        if (f.owner == &obj && f.fixture) ++n;
    return n;
}

}  // namespace fh
