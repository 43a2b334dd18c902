// Setting up and driving: scenes, frames, time, the store, calls, fields,
// positions, keys, contacts and restarts.
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

#include "platform/animation/animator.h"
#include "platform/core/component.h"
#include "platform/runner/runner.h"
#include "platform/ui/back_key.h"

namespace fh {

// exact() counts the command word too, so 2 means `load` and one name. The file is looked up
// before the engine is asked, so that a misspelt name stops the script with its own message.
void ScenarioRunner::load(const ScriptLine& l) {
    l.exact(2);
    if (!scenes_.fileFor(l[1])) throw ScriptError{"no scene " + l[1]};
    engine_->loadScene(l[1]);
}

void ScenarioRunner::loadIndex(const ScriptLine& l) {
    l.exact(2);
    auto n = parseNumber(l[1]);
    // Written as "not within range" so that NaN, which fails every comparison, is refused too.
    // "2.5" falls at the floor test. After this the cast to int below is well defined.
    if (!n || !(*n >= 0 && *n <= std::numeric_limits<int32_t>::max()) || *n != std::floor(*n))
        throw ScriptError{"\"" + l[1] + "\" is not a build index"};
    auto name = scenes_.nameAt(static_cast<int>(*n));
    // An index can lie outside the list or name a scene without a file; both end in the same
    // message.
    if (!name || !scenes_.fileFor(*name)) throw ScriptError{"no scene at build index " + l[1]};
    engine_->loadScene(*name);
}

void ScenarioRunner::frames(const ScriptLine& l) {
    l.exact(2);
    auto n = parseNumber(l[1]);
    if (!n || !std::isfinite(*n) || *n < 1 || *n > std::numeric_limits<int32_t>::max() ||
        *n != std::floor(*n))
        throw ScriptError{"frames needs a whole number N from 1 to 2147483647"};
    for (int32_t i = 0; i < static_cast<int32_t>(*n); ++i) {
        engine_->frame(dt_);
        // The error sink can fill contentError_ during any frame, so it is looked at after each
        // one: an error in the third frame of `frames 10` leaves the other seven unrun. An error
        // kept earlier, such as text tables that failed to load in startApp, also comes out here,
        // after one frame.
        if (!contentError_.empty()) throw ScriptError{"content error: " + contentError_};
    }
}

void ScenarioRunner::dt(const ScriptLine& l) {
    l.exact(2);
    // The value passes through a float before it is kept as a double, so `dt 0.1` steps by about
    // 0.1000000015. Zero is allowed. dt_ belongs to the runner and therefore outlasts a `restart`.
    const float seconds = l.number(1);
    if (seconds < 0) throw ScriptError{"dt must not be negative"};
    dt_ = seconds;
}

void ScenarioRunner::timescale(const ScriptLine& l) {
    l.exact(2);
    const float scale = l.number(1);
    if (scale < 0) throw ScriptError{"timescale must not be negative"};
    // Held by the engine and not by the runner: startApp does not hand it on, so a script that
    // wants it after a `restart` has to give it again.
    engine_->setTimeScale(scale);
}

void ScenarioRunner::storeInt(const ScriptLine& l) {
    l.exact(3);
    store_->setInt(l[1], l.whole(2));
}

void ScenarioRunner::storeFloat(const ScriptLine& l) {
    l.exact(3);
    store_->setFloat(l[1], l.number(2));
}

void ScenarioRunner::call(const ScriptLine& l) {
    l.need(3);
    if (l.size() > 4) throw ScriptError{"call takes CLASS OP [ARG]"};
    Component& c = live(l[1]);
    const OpInfo* op = c.classInfo().op(l[2]);
    if (!op) throw ScriptError{"class " + l[1] + " has no operation " + l[2]};
    float arg = 0;
    if (l.size() == 4) {
        // The argument must agree with the operation both ways: a surplus number and a missing one
        // are refused. The default 0 is thus passed only to operations that take no number.
        if (!op->takesFloat) throw ScriptError{l[1] + "." + l[2] + " takes no argument"};
        arg = l.number(3);
    } else if (op->takesFloat) {
        throw ScriptError{l[1] + "." + l[2] + " needs a number argument"};
    }
    // As a control would: before the ticks of the next frame.
    Component* target = &c;
    engine_->queue([target, op, arg] {
        // This runs later than the command, and something before it in the frame may have
        // destroyed the object. The call is then dropped without an error.
        if (!target->object().destroyed()) op->call(*target, arg);
    });
}

void ScenarioRunner::set(const ScriptLine& l) {
    // A minimum and not an exact count, because a text value may hold several words: `set Sign
    // title Game over` stores "Game over".
    l.need(4);
    Component& c = live(l[1]);
    const FieldInfo& f = fieldOf(c, l[2]);
    // The type given to ref must be the one that belongs to the field's kind. A value that does
    // not parse throws before the assignment, so the field keeps what it had. Unlike `call`, the
    // change is made at once and not queued.
    switch (f.kind) {
        case FieldKind::Float:
            f.ref<float>(c) = l.number(3);
            break;
        case FieldKind::Int:
            f.ref<int32_t>(c) = l.whole(3);
            break;
        case FieldKind::Bool:
            f.ref<bool>(c) = l.flag(3);
            break;
        case FieldKind::Text:
            f.ref<std::string>(c) = l.rest(3);
            break;
        default:
            throw ScriptError{l[1] + "." + l[2] + " cannot be set from a script"};
    }
}

void ScenarioRunner::setPos(const ScriptLine& l) {
    l.exact(6);
    // The second argument goes through objectOf: "." moves the component's own object, FIELD the
    // object it references, and FIELD/.. that object's parent.
    SceneObject& o = objectOf(live(l[1]), l[2]);
    o.setPosition({l.number(3), l.number(4), l.number(5)});
}

void ScenarioRunner::key(const ScriptLine& l) {
    l.exact(3);
    if (l[1] != "down" && l[1] != "up") throw ScriptError{"key takes down or up"};
    auto k = keyFromName(l[2]);
    if (!k) throw ScriptError{"no key " + l[2]};
    // As the window's keys: Escape and Back also click the back control.
    routeKey(*engine_, *k, l[1] == "down");
}

void ScenarioRunner::contact(const ScriptLine& l) {
    l.exact(3);
    SceneObject& target = live(l[1]).object();
    bool trigger = l[0] == "trigger";
    std::string tag = l[2];
    // Delivered as the physics would, before the ticks of the next frame,
    // from a stand-in collider carrying the tag.
    engine_->queue([this, &target, trigger, tag] {
        standIn_.setTag(tag);
        Contact c{&standIn_, standIn_.tag()};
        // Goes by index and asks for the size each round, because a handler may change the
        // component list. live() is asked again as well: once a handler has destroyed or switched
        // off the object, the remaining components hear nothing.
        for (size_t i = 0; i < target.components().size(); ++i) {
            if (!target.live()) return;
            Component* comp = target.components()[i].get();
            if (trigger)
                comp->onTrigger(c);
            else
                comp->onCollision(c);
        }
    });
}

void ScenarioRunner::restart(const ScriptLine& l) {
    l.exact(1);
    // The store path stays the same, so the new engine finds what the old one saved. startApp
    // loads no scene itself. Check counts, dt_, the log window and the tolerated scenes are the
    // runner's own and carry on.
    stopApp();
    startApp();
}

void ScenarioRunner::damageStore(const ScriptLine& l) {
    l.exact(2);
    // Only the run's own store: a save named with --store is never touched.
    if (tempDir_.empty()) throw ScriptError{"damage-store works only on the run's own store"};
    // The store has to be closed before its file is edited, or the open store could still write
    // over the change.
    stopApp();
    // A row holds its key and then its type's name ("int" or "float"); one
    // changed letter of the name is what a flipped bit on the disk does, and
    // the table's check refuses it.
    std::string bytes;
    {
        // The inner block closes the file before it is opened again for writing. A file that
        // cannot be read leaves bytes empty and ends in the "no row" error.
        std::ifstream in(storePath_, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    size_t at = std::string::npos;
    for (const char* type : {"int", "float"}) {
        at = bytes.find(l[1] + type);
        if (at == std::string::npos) continue;
        // Moves from the start of the key to the last letter of the type name. With "coins" found
        // at 100 and "int" after it, 100 + 5 + 3 - 1 = 107, the "t".
        at += l[1].size() + std::char_traits<char>::length(type) - 1;
        break;
    }
    // The app is already stopped when this throws. run() ends the script on it, and its own
    // stopApp then finds no engine and returns.
    if (at == std::string::npos) throw ScriptError{"no row " + l[1] + " in the store file"};
    // Flipping the lowest bit turns "int" into "inu" and "float" into "floau". The length is
    // unchanged, so everything else in the file stays where it was.
    bytes[at] = static_cast<char>(bytes[at] ^ 1);
    std::ofstream out(storePath_, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) throw ScriptError{"cannot write the store file"};
    out.close();
    startApp();
}

void ScenarioRunner::tolerateLoadError(const ScriptLine& l) {
    l.exact(2);
    // Must come before the load it is meant for, since the error sink looks the name up when the
    // error arrives. The name is not checked against the scene list.
    failingLoads_.insert(l[1]);
}

void ScenarioRunner::language(const ScriptLine& l) {
    l.exact(2);
    if (!engine_->setLanguage(l[1])) throw ScriptError{"no text table for the language " + l[1]};
}

void ScenarioRunner::pref(const ScriptLine& l) {
    l.need(3);
    // The value is the rest of the line, so it may contain spaces; the name is a single word.
    engine_->prefs().set(l[1], l.rest(2));
}

void ScenarioRunner::touch(const ScriptLine& l) {
    l.exact(5);
    const std::string& what = l[1];
    if (what != "down" && what != "move" && what != "up")
        throw ScriptError{"touch takes down, move or up"};
    // Coordinates are on the 1280x720 screen set in startApp, so `touch down 0 640 360` is the
    // middle. `up` needs a position too.
    auto id = static_cast<TouchRouter::FingerId>(l.whole(2));
    float x = l.number(3), y = l.number(4);
    if (what == "down")
        router_->fingerDown(id, x, y);
    else if (what == "move")
        router_->fingerMove(id, x, y);
    else
        router_->fingerUp(id, x, y);
}

void ScenarioRunner::pad(const ScriptLine& l) {
    l.need(2);
    InputState& input = engine_->input();
    // Taken before the command acts, so that padChanged gets the old count beside the new state
    // and can tell a press added here from one still waiting.
    int attacks = input.pendingPadAttacks();
    if (l[1] == "axis") {
        l.exact(3);
        float x = l.number(2);
        if (!(x >= -1 && x <= 1)) throw ScriptError{"pad axis takes -1 to 1"};
        input.setPadAxis(x);
    } else if (l[1] == "jump") {
        l.exact(3);
        if (l[2] != "down" && l[2] != "up") throw ScriptError{"pad jump takes down or up"};
        input.setPadJump(l[2] == "down");
    } else if (l[1] == "attack") {
        l.exact(2);
        input.pressPadAttack();
    } else {
        throw ScriptError{"pad takes axis X, jump down|up or attack"};
    }
    // execute() does not note `pad` lines, so this is where a pad change reaches the recording.
    if (recorder_) recorder_->padChanged(input, attacks);
}

void ScenarioRunner::clearLog(const ScriptLine& l) {
    l.exact(1);
    logWindow_.clear();
}

void ScenarioRunner::clearTriggers(const ScriptLine& l) {
    l.exact(1);
    // Does nothing without a scene. Objects that are not live are visited too, so no old trigger
    // is left on one that is switched on later.
    if (Scene* s = engine_->scene())
        for (auto* o : s->objects())
            for (auto& c : o->components())
                if (auto* a = dynamic_cast<Animator*>(c.get())) a->clearTriggerHistory();
}

}  // namespace fh
