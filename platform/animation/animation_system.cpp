#include "platform/animation/animation_system.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/animation/animator.h"
#include "platform/core/component.h"
#include "platform/render/drawables.h"

namespace fh {

namespace {

namespace fs = std::filesystem;

// Time is summed in small float steps; without the slack a frame boundary
// reached exactly could read as just short of it.
constexpr double kSlack = 1e-6;

struct Loaded {
    std::shared_ptr<const AnimationController> controller;
    std::string error;
};

std::string objectText(const SceneObject& o) {
    return "object \"" + o.name() + "\"";
}

bool conditionHolds(const Animator& a, const AnimCondition& k) {
    switch (k.op) {
        case AnimCondOp::Equals:
            return a.getInt(k.param) == k.value;
        case AnimCondOp::NotEquals:
            return a.getInt(k.param) != k.value;
        case AnimCondOp::Greater:
            return a.getInt(k.param) > k.value;
        case AnimCondOp::Less:
            return a.getInt(k.param) < k.value;
        case AnimCondOp::True:
            return a.getBool(k.param);
        case AnimCondOp::False:
            return !a.getBool(k.param);
        case AnimCondOp::Trigger:
            return a.triggerPending(k.param);
    }
    return false;
}

// Frames played since the state began, loops counted; a clip that does not
// loop stays on its last frame.
long long framesPlayed(const AnimClip& clip, double time) {
    auto k = static_cast<long long>(std::floor(time * clip.fps + kSlack));
    if (!clip.loop) k = std::min(k, static_cast<long long>(clip.frames.size()) - 1);
    return k;
}

// Like a message: every component of the object that has the operation.
// False once the object is no longer live (the call hid or destroyed it).
bool send(SceneObject& obj, const AnimEvent& e) {
    const auto& comps = obj.components();
    for (size_t i = 0; i < comps.size(); ++i) {
        Component& c = *comps[i];
        const OpInfo* op = c.classInfo().op(e.op);
        if (!op) continue;
        op->call(c, e.arg);
        if (!obj.live()) return false;
    }
    return true;
}

// Every event's operation exists on the object, with the argument it takes.
bool checkEvents(const AnimationController& c, const SceneObject& obj, std::string& error) {
    for (auto& clip : c.clips)
        for (auto& e : clip.events) {
            const ClassInfo* takesNumber = nullptr;
            bool found = false;
            for (auto& comp : obj.components())
                if (const OpInfo* op = comp->classInfo().op(e.op)) {
                    found = true;
                    if (op->takesFloat) takesNumber = &comp->classInfo();
                }
            std::string at = c.file + ": clip \"" + clip.name + "\" event at frame " +
                             std::to_string(e.frame) + " calls \"" + e.op + "\"";
            if (!found) {
                error = at + ", which no component of " + objectText(obj) + " has";
                return false;
            }
            if (takesNumber && !e.hasArg) {
                error = at + " without an \"arg\", but " + takesNumber->name + "." + e.op + " on " +
                        objectText(obj) + " takes a number";
                return false;
            }
            if (!takesNumber && e.hasArg) {
                error = at + " with an \"arg\", but no component of " + objectText(obj) +
                        " takes a number for it";
                return false;
            }
        }
    return true;
}

}  // namespace

class AnimationSystem : public System {
public:
    explicit AnimationSystem(AnimationSettings settings) : settings_(std::move(settings)) {}

    bool validate(Scene& scene, std::string& error) override {
        for (auto* o : scene.objects())
            for (auto& comp : o->components()) {
                auto* a = dynamic_cast<Animator*>(comp.get());
                if (!a || a->controller.empty()) continue;
                if (!check(*a, error)) return false;
            }
        return true;
    }

    // Before the start calls: defaults first, so values set in start stay.
    void sceneLoaded(Scene& scene) override {
        for (auto* o : scene.objects())
            for (auto& comp : o->components())
                if (auto* a = dynamic_cast<Animator*>(comp.get()); a && !a->controller.empty())
                    bind(*a);
    }

    void afterTicks(Scene& scene, float scaledDt) override {
        // A snapshot: events may show, hide or create objects. The scene's
        // index has every Animator that has started (Animator is final, so
        // its class is the only one), in scene order.
        animators_.clear();
        const ClassInfo* cls = scene.engine().registry().classOf<Animator>();
        if (!cls) return;
        for (Component* c : scene.componentsOf(*cls))
            if (c->live()) animators_.push_back(static_cast<Animator*>(c));
        for (auto* a : animators_)
            if (a->live() && a->enabled() && a->started() && !a->controller.empty())
                update(*a, scaledDt);
    }

private:
    AnimationSettings settings_;
    std::map<std::string, Loaded, std::less<>> cache_;
    std::vector<Animator*> animators_;

    const Loaded& load(const std::string& name) {
        if (auto it = cache_.find(name); it != cache_.end()) return it->second;
        Loaded l;
        std::string file = (fs::path(settings_.dir) / (name + ".json")).string();
        std::error_code ec;
        if (name.find_first_of("/\\") != std::string::npos || name.front() == '.') {
            l.error = "controller \"" + name + "\" must be a plain name (a file NAME.json in " +
                      settings_.dir + ")";
        } else if (!fs::is_regular_file(file, ec)) {
            l.error = file + ": no such file";
        } else {
            std::ifstream in(file, std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            if (!in)
                l.error = file + ": cannot read the file";
            else
                l.controller = parseAnimationController(text.str(), file, l.error);
        }
        return cache_.emplace(name, std::move(l)).first->second;
    }

    bool check(const Animator& a, std::string& error) {
        const Loaded& l = load(a.controller);
        if (!l.controller) {
            error = l.error + " (Animator of " + objectText(a.object()) + ")";
            return false;
        }
        return checkEvents(*l.controller, a.object(), error);
    }

    // Loads the Animator's controller, sets the parameter defaults and
    // enters the start state.
    bool bind(Animator& a) {
        std::string error;
        if (!check(a, error)) {
            // Only reached for a controller named after the scene was
            // checked: reported once, and the Animator stays still.
            if (a.failedName_ != a.controller) a.engine().reportError(error);
            a.failedName_ = a.controller;
            a.bound_.reset();
            a.state_ = -1;
            return false;
        }
        a.bound_ = load(a.controller).controller;
        a.boundName_ = a.controller;
        a.failedName_.clear();
        a.declareBound();
        enter(a, a.bound_->start);
        show(a);
        return true;
    }

    static void enter(Animator& a, int state) {
        a.state_ = state;
        a.time_ = 0;
        a.frameAbs_ = -1;
        a.entering_ = true;
    }

    static bool holds(const Animator& a, const AnimationController& c, const AnimTransition& t) {
        if (t.exitTime) {
            const AnimClip& clip = c.clips[c.states[a.state_].clip];
            if (a.time_ / clip.duration() + kSlack < *t.exitTime) return false;
        }
        for (auto& k : t.conditions)
            if (!conditionHolds(a, k)) return false;
        return true;
    }

    // Any-state transitions first, then the current state's, in file order.
    static const AnimTransition* pick(const Animator& a, const AnimationController& c) {
        for (int i : c.anyTransitions) {
            const AnimTransition& t = c.transitions[i];
            if (t.to == a.state_ && !t.canRetrigger) continue;
            if (holds(a, c, t)) return &t;
        }
        for (int i : c.states[a.state_].transitions)
            if (holds(a, c, c.transitions[i])) return &c.transitions[i];
        return nullptr;
    }

    void update(Animator& a, float dt) {
        if ((!a.bound_ || a.boundName_ != a.controller) && a.failedName_ != a.controller) bind(a);
        if (!a.bound_ || a.state_ < 0) return;
        // Paused (time scale 0): nothing moves, no transition, no event.
        if (dt <= 0) return;
        const AnimationController& c = *a.bound_;
        if (const AnimTransition* t = pick(a, c)) {
            for (auto& k : t->conditions)
                if (k.op == AnimCondOp::Trigger) a.consumeTrigger(k.param);
            enter(a, t->to);
        }
        const AnimState& state = c.states[a.state_];
        const AnimClip& clip = c.clips[state.clip];
        long long from = a.frameAbs_, to = 0;
        if (a.entering_) {
            // The frame a state is entered shows its frame 0; its time
            // counts from the next frame.
            a.entering_ = false;
        } else {
            a.time_ += static_cast<double>(dt) * state.speed;
            to = framesPlayed(clip, a.time_);
        }
        a.frameAbs_ = to;
        fire(a, clip, from, to);
        show(a);
    }

    // Events of every frame after `from` up to `to`, in order; stops when a
    // call hid the object or switched the Animator off.
    static void fire(Animator& a, const AnimClip& clip, long long from, long long to) {
        if (clip.events.empty()) return;
        auto n = static_cast<long long>(clip.frames.size());
        for (long long k = from + 1; k <= to; ++k) {
            int frame = static_cast<int>(k % n);
            for (auto& e : clip.events) {
                if (e.frame > frame) break;
                if (e.frame < frame) continue;
                if (!send(a.object(), e) || !a.enabled()) return;
            }
        }
    }

    static void show(Animator& a) {
        // Components are only ever added to an object: its sprite is looked
        // up again only when it has more of them than at the last look.
        const size_t count = a.object().components().size();
        if (a.spriteSeenWith_ != count) {
            a.sprite_ = a.object().get<SpriteRenderer>();
            a.spriteSeenWith_ = count;
        }
        SpriteRenderer* sprite = a.sprite_;
        if (!sprite || !a.bound_ || a.state_ < 0) return;
        const AnimClip& clip = a.bound_->clips[a.bound_->states[a.state_].clip];
        const std::string& region = clip.frames[a.currentFrame()];
        if (sprite->sprite != region) sprite->sprite = region;
    }
};

std::unique_ptr<System> makeAnimationSystem(AnimationSettings settings) {
    return std::make_unique<AnimationSystem>(std::move(settings));
}

}  // namespace fh
