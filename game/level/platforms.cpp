#include "game/level/platforms.h"

#include <algorithm>
#include <cmath>

#include "game/level/hero_move.h"
#include "platform/physics/body.h"

namespace fh {

namespace {
// How far the hero's feet may be from the floor's top and still stand on it.
constexpr float kFeetSlack = 0.1f;

float length(Vec3 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}
}  // namespace

bool PlatformFloor::find(Component& c) {
    body = c.object().get<Body>();
    box = c.object().get<BoxCollider>();
    return body && box;
}

PlayerMove* PlatformFloor::heroOn(const Component& c, PlayerMove* hero) const {
    if (!box || !hero) return nullptr;
    // Only what holds him up counts: a hero at the end of the ground, even
    // a hand's width from a floor, is not on it, while a toe on the floor's
    // top is.
    auto* heroBody = hero->object().get<Body>();
    if (!heroBody || !heroBody->standsOn(c.object())) return nullptr;
    return hero;
}

PlayerMove* PlatformFloor::heroOver(const Component& c, PlayerMove* hero) const {
    if (!box || !hero) return nullptr;
    auto* heroBody = hero->object().get<Body>();
    if (!heroBody || !heroBody->standing()) return nullptr;
    Vec3 feet = hero->object().position();
    Vec3 at = c.object().position();
    float top = at.y + box->offset.y + box->size.y / 2;
    float middle = at.x + box->offset.x;
    if (std::fabs(feet.y - top) > kFeetSlack) return nullptr;
    // His feet over this floor, not over its neighbour: belts laid end to
    // end never both carry him at their seam.
    if (std::fabs(feet.x - middle) > box->size.x / 2) return nullptr;
    return hero;
}

void MovingPlatform::bind(ClassBinder<MovingPlatform>& b) {
    b.field("travel", &MovingPlatform::travel);
    b.field("speed", &MovingPlatform::speed);
    b.field("pause", &MovingPlatform::pause);
    b.field("carry", &MovingPlatform::carry);
}

void MovingPlatform::start() {
    floor_.find(*this);
    from_ = last_ = object().position();
}

void MovingPlatform::tick() {
    if (!floor_.body) return;
    float dt = deltaTime();
    Vec3 here = object().position();
    // What the platform really moved since the last tick goes to the hero
    // standing on it, so the two never drift apart.
    float moved = here.x - last_.x;
    last_ = here;
    if (carry && moved != 0) {
        if (PlayerMove* hero = floor_.heroOn(*this, find<PlayerMove>())) {
            Vec3 p = hero->object().position();
            hero->object().setPosition({p.x + moved, p.y, p.z});
        }
    }
    float span = length(travel);
    if (dt <= 0 || span <= 0 || speed <= 0) {
        floor_.body->setVelocity({0, 0});
        return;
    }
    if (resting_ > 0) {
        resting_ -= dt;
    } else {
        along_ = std::clamp(along_ + dir_ * speed * dt / span, 0.0f, 1.0f);
        if (along_ == 0 || along_ == 1) {
            dir_ = -dir_;
            resting_ = pause;
        }
    }
    // The body moves itself during the physics step, so what it pushes or
    // carries on its top moves with it smoothly; aiming at where it should
    // be (not a fixed speed) keeps it on its path, also while it rests.
    Vec3 goal{from_.x + travel.x * along_, from_.y + travel.y * along_, here.z};
    floor_.body->setVelocity({(goal.x - here.x) / dt, (goal.y - here.y) / dt});
}

void FallingPlatform::bind(ClassBinder<FallingPlatform>& b) {
    b.field("delay", &FallingPlatform::delay);
    b.field("shake", &FallingPlatform::shake);
    b.field("gravity", &FallingPlatform::gravity);
    b.field("drop", &FallingPlatform::drop);
    b.field("respawn", &FallingPlatform::respawn);
}

void FallingPlatform::start() {
    floor_.find(*this);
    home_ = object().position();
}

void FallingPlatform::setPresent(bool on) {
    // Its pictures and its floor go; the object itself stays live, so that
    // its tick can bring it back.
    std::vector<SceneObject*> todo{&object()};
    while (!todo.empty()) {
        SceneObject* o = todo.back();
        todo.pop_back();
        for (auto& c : o->components())
            if (dynamic_cast<Collider*>(c.get()) || c->classInfo().name == "SpriteRenderer")
                c->setEnabled(on);
        for (auto* child : o->children()) todo.push_back(child);
    }
}

void FallingPlatform::tick() {
    if (!floor_.body) return;
    float dt = deltaTime();
    if (dt <= 0) {
        floor_.body->setVelocity({0, 0});
        return;
    }
    switch (phase_) {
        case Phase::Waiting:
            if (floor_.heroOn(*this, find<PlayerMove>())) {
                phase_ = Phase::Giving;
                timer_ = delay;
            }
            break;
        case Phase::Giving: {
            timer_ -= dt;
            // A shiver from side to side says it will not hold.
            float side = std::fmod(timer_, 0.1f) < 0.05f ? shake : -shake;
            Vec3 p = object().position();
            floor_.body->setVelocity({(home_.x + side - p.x) / dt, 0});
            if (timer_ <= 0) {
                phase_ = Phase::Falling;
                speed_ = 0;
            }
            break;
        }
        case Phase::Falling: {
            speed_ += gravity * dt;
            Vec3 p = object().position();
            floor_.body->setVelocity({(home_.x - p.x) / dt, -speed_});
            if (home_.y - p.y >= drop) {
                floor_.body->setVelocity({0, 0});
                setPresent(false);
                phase_ = Phase::Gone;
                timer_ = respawn;
            }
            break;
        }
        case Phase::Gone:
            timer_ -= dt;
            if (timer_ <= 0) {
                object().setPosition(home_);
                setPresent(true);
                phase_ = Phase::Waiting;
            }
            break;
    }
}

}  // namespace fh
