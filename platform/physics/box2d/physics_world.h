#pragma once
// The Box2D world of one scene and a record per body and fixture: which
// scene object and component it mirrors, and what was last seen there, so
// that changes made by code can be told apart from the simulation's own
// write-backs.
#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/physics/box2d/contacts.h"
#include "platform/physics/box2d/physics_system.h"
#include "platform/physics/box2d/shapes.h"

namespace fh {

class Body;
class Collider;
class Scene;
class SceneObject;
class TileMap;

struct BodyRec {
    SceneObject* obj = nullptr;
    Body* body = nullptr;  // null: a static body for colliders or a map alone
    b2Body* b2 = nullptr;
    uint64_t stamp = 0;    // obj's transform stamp after the last sync
    float density = 0;     // of its solid fixtures, so they weigh Body::mass
    float mass = 0;        // Body::mass as last applied
    std::string type;      // Body::type as last applied
    uint64_t wokenAt = 0;  // the step in which it last woke with its surroundings
};

struct FixtureRec {
    SceneObject* owner = nullptr;  // the object a contact names
    Collider* collider = nullptr;  // null for tile map cells
    uint32_t body = 0;             // index into the body records
    uint32_t group = 0;            // contact identity (a map's cells share one)
    ShapeDesc desc;                // as built
    Frame frame;                   // owner in the body's frame, as built
    b2Fixture* fixture = nullptr;
    uint64_t stamp = 0;   // owner's transform stamp after the last sync
    bool active = true;   // takes part in contacts
    bool broken = false;  // the collider's fields changed to a shape Box2D cannot build
};

class PhysicsWorld {
public:
    PhysicsWorld(const PhysicsSettings& settings, Engine& engine);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void build(Scene& scene);
    // Clears the components' backend handles; the scene must still exist.
    void detach();
    // One fixed step: code changes in, the step, results out.
    void step();
    std::vector<BeganContact>& began() { return contacts_.began(); }
    const FixtureRec& fixture(uint32_t i) const { return fixtures_[i]; }
    int fixtureCount(const SceneObject& obj) const;

private:
    uint32_t bodyFor(SceneObject& obj);
    uint32_t addBody(SceneObject& obj, Body* body);
    void addCollider(SceneObject& obj, Collider& c);
    void addMap(SceneObject& obj, const TileMap& map);
    void createFixture(FixtureRec& f, uint32_t index);
    void rebuildFixture(FixtureRec& f, uint32_t index);
    void pushBody(BodyRec& b);
    void pushFixture(FixtureRec& f, uint32_t index);
    void refreshMass(BodyRec& b);
    static b2Filter noContacts();
    void pullBody(BodyRec& b);
    void wakeAround(b2Body& b);
    void wakeLater(BodyRec& b);
    void wakeOverlaps();
    void reserveWaking();
    // The owners of the solid colliders under `b` (contact normals within
    // 60 degrees of up), each once.
    void collectSupports(const b2Body& b, std::vector<const SceneObject*>& out) const;
    void report(const std::string& what) const;

    PhysicsSettings settings_;
    Engine& engine_;
    std::string sceneFile_;
    ContactCollector contacts_;  // outlives the world, which points at it
    std::unique_ptr<b2World> world_;
    std::vector<BodyRec> bodies_;
    std::vector<FixtureRec> fixtures_;
    uint64_t step_ = 0;
    // Bodies that woke during this step's pushes, their fixtures' boxes (in
    // a tree of their own when many bodies may wake), and the fattened
    // boxes of the bodies that may wake through them (see wakeOverlaps).
    struct Candidate {
        b2AABB fat;
        BodyRec* rec;
    };
    std::vector<BodyRec*> woken_;
    std::vector<b2AABB> wokenBoxes_;
    b2DynamicTree wokenTree_;
    std::vector<int32> wokenProxies_;
    std::vector<Candidate> candidates_;
    size_t wakingRoom_ = 0;  // fixture boxes the lists and tree hold without growing
    // While building: the body of each object with a Body, and the static
    // bodies made for objects with colliders alone.
    std::unordered_map<const SceneObject*, uint32_t> bodyOf_, staticOf_;
};

// "dynamic", "kinematic" or "static"; false for anything else.
bool parseBodyType(const std::string& text, b2BodyType& out);

// Checks what Box2D cannot build (a bad body type, a shape without area):
// false with a message naming the scene file and the object.
bool validatePhysics(const Scene& scene, std::string& error);

}  // namespace fh
