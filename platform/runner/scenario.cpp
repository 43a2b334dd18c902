/*
 * Runs a scenario script line by line against a real engine and store, printing failures and
 * returning a status. One Runner holds the state of a run: its loop trims each line and passes it
 * to a single dispatcher, which splits it into words, checks their count and acts on the store,
 * the engine or a live component. Lookups and parsing throw a ScriptError that the loop alone
 * catches, while failed checks are only counted. Calls and contacts are queued and need a later
 * frame to take effect. Log lines gather in a window that log checks read and empty.
 */
#include "platform/runner/scenario.h"

#include <unistd.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/animation/animator.h"
#include "platform/audio/sound_source.h"
#include "platform/core/component.h"
#include "platform/core/text.h"
#include "platform/scenefile/scene_library.h"
#include "platform/store/store.h"
#include "platform/ui/widgets.h"

namespace fh {

namespace fs = std::filesystem;

namespace {

// Means that a line could not be carried out, as opposed to a check that failed. It does not
// derive from std::exception, so a handler for that type would not catch it.
struct ScriptError {
    std::string what;
};

// The whole word must be a number: "12x" and an empty word give nullopt, as does a value out of
// range for a double. from_chars ignores the locale, so the decimal mark is a point everywhere,
// and it takes no leading plus sign.
std::optional<double> parseNumber(const std::string& s) {
    double v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

// Runs of whitespace count as one separator, so a word is never empty. Text whose spacing matters
// has to come from restAfter instead.
std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> w;
    std::istringstream in(line);
    for (std::string s; in >> s;) w.push_back(s);
    return w;
}

// The text after the first `count` words and the single space that follows
// them, leading spaces of the rest kept.
std::string restAfter(const std::string& line, size_t count) {
    // For "set A b  x" and a count of 3, i stops at 3, 5 and 7, the ends of the words. Skipping
    // one space gives 8, and the result is " x" with its second space kept.
    size_t i = 0;
    for (size_t n = 0; n < count; ++n) {
        while (i < line.size() && line[i] == ' ') ++i;
        while (i < line.size() && line[i] != ' ') ++i;
    }
    if (i < line.size()) ++i;  // the single separating space
    // When nothing follows the counted words, i equals the line's length and the result is an
    // empty string.
    return line.substr(std::min(i, line.size()));
}

// Good for one run: the counts, line number and log window start empty and are not reset. The
// registry, options and stream are references and must outlive it.
class Runner {
public:
    Runner(Registry& registry, const ScenarioOptions& opt, std::ostream& out)
        : registry_(registry), opt_(opt), out_(out), scenes_(opt.sceneDirs) {
        scenes_.setTextDir(opt.textDir);
    }

    int run();

private:
    Registry& registry_;
    const ScenarioOptions& opt_;
    std::ostream& out_;
    SceneLibrary scenes_;
    // Declared before the engine, which is given a reference to it, and kept across a `restart`.
    DebugLog log_;
    // Members are destroyed in reverse order, so with the store declared first the engine goes
    // before it, even if an exception skips stopApp.
    std::unique_ptr<Store> store_;
    std::unique_ptr<Engine> engine_;
    // Set once before the first start; `restart` opens the same path again.
    std::string storePath_;
    // Empty unless the run made its own store directory, which is then removed at the end.
    std::string tempDir_;
    // Seconds passed to each engine frame, until a `dt` command changes it.
    double dt_ = 1.0 / 60.0;
    int passed_ = 0, failed_ = 0;
    // Counts blank and comment lines too, so messages match the line numbers of the script file.
    int lineNo_ = 0;
    // The first error the engine reports. It is filled by the error sink and tested after each
    // frame.
    std::string contentError_;
    // Lines logged since the last log check or `clear-log`.
    std::vector<std::string> logWindow_;
    // One object serves all contacts and is retagged for each. It belongs to the runner, so queued
    // contacts can point to it after their command has returned.
    SceneObject standIn_{nullptr, "stand-in collider"};

    void startApp();
    void stopApp();
    void command(const std::string& line);
    void check(bool ok, const std::string& line, const std::string& got);

    Component& live(const std::string& cls);
    const FieldInfo& fieldOf(Component& c, const std::string& name);
    SceneObject& objectOf(Component& c, const std::string& field);
    template <class T>
    T& partOf(Component& c, const std::string& field, const char* what);
    Animator& animatorOf(const std::string& cls);
    std::string fieldText(Component& c, const FieldInfo& f);
    float number(const std::string& s);
};

// Used for the first start and for `restart`. The engine keeps a reference to the store, so the
// store is opened first, and the hook is called only once the engine is set up.
void Runner::startApp() {
    std::string err;
    store_ = Store::open(storePath_, [this](const std::string& m) { out_ << m << "\n"; });
    engine_ = std::make_unique<Engine>(registry_, *store_, log_, scenes_);
    engine_->setTickOrder(opt_.tickOrder);
    engine_->setErrorSink([this](const std::string& m) {
        // Later errors are dropped, so the message shown is the one that came first.
        if (contentError_.empty()) contentError_ = m;
    });
    if (opt_.onEngineCreated) opt_.onEngineCreated(*engine_);
}

// Shutdown comes first, then the hook, which can still use the engine object. The engine is
// destroyed before the store it refers to. Without an engine the call does nothing.
void Runner::stopApp() {
    if (!engine_) return;
    engine_->shutdown();
    if (opt_.onEngineDestroying) opt_.onEngineDestroying(*engine_);
    engine_.reset();
    store_.reset();
}

// Finds the first component of the class in the current scene. No scene and no instance give the
// same message; an unregistered class gives its own. The reference is good only while the
// component lives, so queued work must test again.
Component& Runner::live(const std::string& cls) {
    const ClassInfo* info = registry_.find(cls);
    if (!info) throw ScriptError{"no class " + cls};
    Scene* s = engine_->scene();
    Component* c = s ? s->findFirst(*info) : nullptr;
    if (!c) throw ScriptError{"no live " + cls + " in the scene"};
    return *c;
}

const FieldInfo& Runner::fieldOf(Component& c, const std::string& name) {
    const FieldInfo* f = c.classInfo().field(name);
    if (!f) throw ScriptError{"class " + c.classInfo().name + " has no field " + name};
    return *f;
}

// "." stands for the component's own object. Otherwise the field must refer to an object, or to a
// component, whose object is then used. An empty reference throws, so the result is always usable.
SceneObject& Runner::objectOf(Component& c, const std::string& field) {
    if (field == ".") return c.object();
    const FieldInfo& f = fieldOf(c, field);
    SceneObject* o = nullptr;
    if (f.kind == FieldKind::Object) {
        o = f.ref<ObjRef>(c).get();
    } else if (f.kind == FieldKind::Component) {
        Component* t = f.ref<AnyRef>(c).getAny();
        o = t ? &t->object() : nullptr;
    } else {
        throw ScriptError{c.classInfo().name + "." + field + " does not reference an object"};
    }
    if (!o)
        throw ScriptError{c.classInfo().name + "." + field +
                          " references no object (unset or destroyed)"};
    return *o;
}

template <class T>
T& Runner::partOf(Component& c, const std::string& field, const char* what) {
    // Tries the referenced component itself first, because its object may hold several of type T
    // and the field says which is meant. If it is of another type, the T on the same object is
    // used.
    if (field != ".") {
        const FieldInfo& f = fieldOf(c, field);
        if (f.kind == FieldKind::Component)
            if (auto* t = dynamic_cast<T*>(f.ref<AnyRef>(c).getAny())) return *t;
    }
    T* t = objectOf(c, field).get<T>();
    if (!t) throw ScriptError{c.classInfo().name + "." + field + " references no " + what};
    return *t;
}

// The class named in the script need not be the animator; it only has to share an object with one.
Animator& Runner::animatorOf(const std::string& cls) {
    Component& c = live(cls);
    auto* a = c.object().get<Animator>();
    if (!a) throw ScriptError{"the object of " + cls + " has no animation state machine"};
    return *a;
}

// Gives the text used by `print field`, by failure messages and by the default comparison in
// `expect field`. Kinds without a case yield their kind name in parentheses, and empty references
// yield "none".
std::string Runner::fieldText(Component& c, const FieldInfo& f) {
    switch (f.kind) {
        case FieldKind::Float:
            return floatText(f.ref<float>(c));
        case FieldKind::Int:
            return std::to_string(f.ref<int32_t>(c));
        case FieldKind::Bool:
            return f.ref<bool>(c) ? "true" : "false";
        case FieldKind::Text:
            return f.ref<std::string>(c);
        case FieldKind::Vec3: {
            Vec3 v = f.ref<Vec3>(c);
            return floatText(v.x) + " " + floatText(v.y) + " " + floatText(v.z);
        }
        case FieldKind::Object: {
            auto* o = f.ref<ObjRef>(c).get();
            return o ? o->name() : "none";
        }
        case FieldKind::Component: {
            auto* t = f.ref<AnyRef>(c).getAny();
            return t ? t->object().name() : "none";
        }
        default:
            return "(" + std::string(fieldKindName(f.kind)) + ")";
    }
}

// Parses as double and narrows to float, the type of the fields and store values it is compared
// with or written to.
float Runner::number(const std::string& s) {
    auto v = parseNumber(s);
    if (!v) throw ScriptError{"\"" + s + "\" is not a number"};
    return static_cast<float>(*v);
}

// Only counts and reports; it never throws, so the remaining lines still run after a failure.
void Runner::check(bool ok, const std::string& line, const std::string& got) {
    if (ok) {
        ++passed_;
        return;
    }
    ++failed_;
    out_ << "FAIL line " << lineNo_ << ": " << line << " (got " << got << ")\n";
}

// Expects a line with at least one word, because w[0] is read before any count is checked. The
// loop in run ensures this by skipping blank lines. Each branch checks its word count before it
// reads further words.
void Runner::command(const std::string& line) {
    auto w = splitWords(line);
    const std::string& cmd = w[0];
    // Counts include the command word, so need(3) asks for two arguments.
    auto need = [&](size_t n) {
        if (w.size() < n) throw ScriptError{"\"" + cmd + "\" needs more arguments"};
    };
    // The message leaves the command word out: exact(3) says "takes 2 arguments".
    auto exact = [&](size_t n) {
        if (w.size() != n)
            throw ScriptError{"\"" + cmd + "\" takes " + std::to_string(n - 1) + " arguments"};
    };

    if (cmd == "load") {
        exact(2);
        // Checked before the engine is asked, so an unknown scene is reported against this line.
        if (!scenes_.fileFor(w[1])) throw ScriptError{"no scene " + w[1]};
        engine_->loadScene(w[1]);
    } else if (cmd == "load-index") {
        exact(2);
        auto n = parseNumber(w[1]);
        // "2" and "2.0" both name index 2, while "2.5" is refused. The index must then lead to a
        // name, and the name to a scene file.
        if (!n || *n != std::floor(*n)) throw ScriptError{"\"" + w[1] + "\" is not a build index"};
        auto name = scenes_.nameAt(static_cast<int>(*n));
        if (!name || !scenes_.fileFor(*name)) throw ScriptError{"no scene at build index " + w[1]};
        engine_->loadScene(*name);
    } else if (cmd == "frames") {
        exact(2);
        auto n = parseNumber(w[1]);
        if (!n || *n < 1 || *n != std::floor(*n))
            throw ScriptError{"frames needs a whole number N >= 1"};
        // Testing after each frame ends a long `frames` at the first one that reports an error. It
        // also catches an error left by an earlier command, after one more frame.
        for (long i = 0; i < static_cast<long>(*n); ++i) {
            engine_->frame(dt_);
            if (!contentError_.empty()) throw ScriptError{"content error: " + contentError_};
        }
    } else if (cmd == "dt") {
        exact(2);
        dt_ = number(w[1]);
        // Zero passes, which lets a script run frames with no time going by.
        if (dt_ < 0) throw ScriptError{"dt must not be negative"};
    } else if (cmd == "store-int") {
        exact(3);
        auto v = parseNumber(w[2]);
        // A fraction is refused, not rounded, so a script cannot store a value other than the one
        // it wrote.
        if (!v || *v != std::floor(*v)) throw ScriptError{"\"" + w[2] + "\" is not a whole number"};
        store_->setInt(w[1], static_cast<int32_t>(*v));
    } else if (cmd == "store-float") {
        exact(3);
        store_->setFloat(w[1], number(w[2]));
    } else if (cmd == "call") {
        need(3);
        // At most one argument can follow the operation, and the tests below make its presence
        // agree with what the operation takes.
        if (w.size() > 4) throw ScriptError{"call takes CLASS OP [ARG]"};
        Component& c = live(w[1]);
        const OpInfo* op = c.classInfo().op(w[2]);
        if (!op) throw ScriptError{"class " + w[1] + " has no operation " + w[2]};
        float arg = 0;
        if (w.size() == 4) {
            if (!op->takesFloat) throw ScriptError{w[1] + "." + w[2] + " takes no argument"};
            arg = number(w[3]);
        } else if (op->takesFloat) {
            throw ScriptError{w[1] + "." + w[2] + " needs a number argument"};
        }
        Component* target = &c;
        // Runs in a later frame, not now. Target, operation and argument are captured by value
        // because this call has returned by then, and the object is tested again because it may
        // have been destroyed meanwhile.
        engine_->queue([target, op, arg] {
            if (!target->object().destroyed()) op->call(*target, arg);
        });
    } else if (cmd == "set") {
        need(4);
        Component& c = live(w[1]);
        const FieldInfo& f = fieldOf(c, w[2]);
        const std::string& v = w[3];
        // The write goes directly to the field and takes effect at once. Object and component
        // references fall to the default and are refused, as are vectors.
        switch (f.kind) {
            case FieldKind::Float:
                f.ref<float>(c) = number(v);
                break;
            case FieldKind::Int: {
                float n = number(v);
                // An integer field takes "4" or "4.0" but not "4.5".
                if (n != std::floor(n)) throw ScriptError{"\"" + v + "\" is not a whole number"};
                f.ref<int32_t>(c) = static_cast<int32_t>(n);
                break;
            }
            case FieldKind::Bool:
                if (v != "true" && v != "false")
                    throw ScriptError{"\"" + v + "\" is not true or false"};
                f.ref<bool>(c) = v == "true";
                break;
            case FieldKind::Text:
                // Takes the raw rest of the line, not w[3], so a text of several words keeps its
                // spacing.
                f.ref<std::string>(c) = restAfter(line, 3);
                break;
            default:
                throw ScriptError{w[1] + "." + w[2] + " cannot be set from a script"};
        }
    } else if (cmd == "set-pos") {
        exact(6);
        SceneObject& o = objectOf(live(w[1]), w[2]);
        // All three coordinates are required, and each is parsed before the object is moved, so a
        // bad number leaves it where it was.
        o.setPosition({number(w[3]), number(w[4]), number(w[5])});
    } else if (cmd == "key") {
        exact(3);
        // Tested before the key name, so any word but these two is an error and is not read as
        // "up".
        if (w[1] != "down" && w[1] != "up") throw ScriptError{"key takes down or up"};
        auto k = keyFromName(w[2]);
        if (!k) throw ScriptError{"no key " + w[2]};
        engine_->input().setKey(*k, w[1] == "down");
    } else if (cmd == "trigger" || cmd == "collide") {
        exact(3);
        SceneObject& target = live(w[1]).object();
        bool trigger = cmd == "trigger";
        std::string tag = w[2];
        // Waits in the queue like `call`, so the components hear of the contact only when a frame
        // runs. The tag is copied, since the words of this line will be gone.
        engine_->queue([this, &target, trigger, tag] {
            standIn_.setTag(tag);
            Contact contact{&standIn_, standIn_.tag()};
            // Callbacks may add or remove components, which would break an iterator, so the loop
            // uses an index and asks for the size each time. It stops as soon as a callback leaves
            // the object no longer live.
            for (size_t i = 0; i < target.components().size(); ++i) {
                if (!target.live()) return;
                Component* c = target.components()[i].get();
                if (trigger)
                    c->onTrigger(contact);
                else
                    c->onCollision(contact);
            }
        });
    } else if (cmd == "restart") {
        exact(1);
        // The order matters: the old engine must let go of the store and close it before the same
        // path is opened again. The log window and counts are not touched.
        stopApp();
        startApp();
    } else if (cmd == "clear-log") {
        exact(1);
        logWindow_.clear();
    } else if (cmd == "clear-triggers") {
        exact(1);
        // Visits each object of the scene and clears those components that are animators. Without
        // a scene the command succeeds and does nothing.
        if (Scene* s = engine_->scene())
            for (auto* o : s->objects())
                for (auto& c : o->components())
                    if (auto* a = dynamic_cast<Animator*>(c.get())) a->clearTriggerHistory();
    } else if (cmd == "print") {
        // `print` shows values without counting as a check, though a lookup that finds nothing
        // still ends the run.
        need(2);
        const std::string& what = w[1];
        if (what == "store-int") {
            exact(3);
            out_ << w[2] << " = " << store_->getInt(w[2]) << "\n";
        } else if (what == "store-float") {
            exact(3);
            out_ << w[2] << " = " << floatText(store_->getFloat(w[2])) << "\n";
        } else if (what == "field") {
            exact(4);
            Component& c = live(w[2]);
            out_ << w[2] << "." << w[3] << " = " << fieldText(c, fieldOf(c, w[3])) << "\n";
        } else if (what == "pos") {
            exact(4);
            Vec3 p = objectOf(live(w[2]), w[3]).position();
            out_ << w[2] << " " << w[3] << " at " << floatText(p.x) << " " << floatText(p.y) << " "
                 << floatText(p.z) << "\n";
        } else if (what == "scene") {
            exact(2);
            // A missing scene prints as "(none)", the same text that `expect scene` compares
            // against.
            out_ << "scene = " << (engine_->scene() ? engine_->scene()->name() : "(none)") << "\n";
        } else {
            throw ScriptError{"print takes store-int, store-float, field, pos or scene"};
        }
    } else if (cmd == "expect") {
        need(2);
        const std::string& what = w[1];
        if (what == "store-int") {
            exact(4);
            // Compared as double, which holds each int32_t exactly, so large values are not
            // blurred. "3.0" equals 3, and "3.5" is a legal want that fails.
            auto v = parseNumber(w[3]);
            if (!v) throw ScriptError{"\"" + w[3] + "\" is not a number"};
            int32_t got = store_->getInt(w[2]);
            check(got == *v, line, std::to_string(got));
        } else if (what == "store-float") {
            exact(4);
            float want = number(w[3]);
            float got = store_->getFloat(w[2]);
            // The plain equality is for infinities: inf - inf is NaN, which fails the tolerance
            // test. For finite values a gap of 1e-4 is allowed.
            check(std::fabs(got - want) <= 1e-4f || got == want, line, floatText(got));
        } else if (what == "field") {
            need(5);
            Component& c = live(w[2]);
            const FieldInfo& f = fieldOf(c, w[3]);
            std::string got = fieldText(c, f);
            bool ok = false;
            // The wanted word is parsed according to the field's kind, so a word of the wrong form
            // is a script error and not a failed check.
            switch (f.kind) {
                case FieldKind::Float:
                    ok = std::fabs(f.ref<float>(c) - number(w[4])) <= 1e-4f ||
                         f.ref<float>(c) == number(w[4]);
                    break;
                case FieldKind::Int:
                    ok = std::fabs(f.ref<int32_t>(c) - number(w[4])) <= 1e-4f;
                    break;
                case FieldKind::Bool:
                    if (w[4] != "true" && w[4] != "false")
                        throw ScriptError{"\"" + w[4] + "\" is not true or false"};
                    ok = f.ref<bool>(c) == (w[4] == "true");
                    break;
                default:
                    // Text, vectors and references are matched against their printed form, with
                    // the rest of the line taken as it stands, so spacing counts.
                    ok = got == restAfter(line, 4);
                    break;
            }
            check(ok, line, got);
        } else if (what == "shown" || what == "hidden") {
            exact(4);
            SceneObject& o = objectOf(live(w[2]), w[3]);
            // The comparison with the wanted name covers both checks: on a hidden object `expect
            // hidden` gives false == false and passes.
            check(o.shownSelf() == (what == "shown"), line, o.shownSelf() ? "shown" : "hidden");
        } else if (what == "pos") {
            // Six words give X and Y only, and then z is left unchecked; a seventh word adds it.
            if (w.size() != 6 && w.size() != 7)
                throw ScriptError{"expect pos takes CLASS FIELD X Y [Z]"};
            Vec3 p = objectOf(live(w[2]), w[3]).position();
            float got[3] = {p.x, p.y, p.z};
            bool ok = true;
            for (size_t i = 4; i < w.size(); ++i) {
                // An underscore means that this coordinate does not matter. The index shifts by
                // four because the coordinates start at word 4: in `expect pos A . _ 5`, word 5 is
                // tested against got[1], the y.
                if (w[i] == "_") continue;
                ok = ok && std::fabs(got[i - 4] - number(w[i])) <= 1e-4f;
            }
            check(ok, line, floatText(p.x) + " " + floatText(p.y) + " " + floatText(p.z));
        } else if (what == "text") {
            need(4);
            Label& l = partOf<Label>(live(w[2]), w[3], "text label");
            // May be empty, which checks for an empty label; that is why four words are enough.
            std::string want = restAfter(line, 4);
            check(l.text == want, line, "\"" + l.text + "\"");
        } else if (what == "muted" || what == "unmuted") {
            exact(4);
            SoundSource& s = partOf<SoundSource>(live(w[2]), w[3], "sound source");
            // The same comparison serves both names, and the message gives the actual state.
            check(s.muted == (what == "muted"), line, s.muted ? "muted" : "unmuted");
        } else if (what == "scene") {
            exact(3);
            std::string got = engine_->scene() ? engine_->scene()->name() : "(none)";
            check(got == w[2], line, got);
        } else if (what == "timescale") {
            exact(3);
            check(std::fabs(engine_->timeScale() - number(w[2])) <= 1e-4f, line,
                  floatText(engine_->timeScale()));
        } else if (what == "log" || what == "no-log") {
            need(3);
            std::string want = restAfter(line, 2);
            // A match needs the whole logged line, not a part of it. For `no-log` the check passes
            // when the line is not in the window.
            bool seen = std::find(logWindow_.begin(), logWindow_.end(), want) != logWindow_.end();
            check(seen == (what == "log"), line, seen ? "the line was logged" : "no such line");
            // Emptied after a pass and after a failure, so the next log check sees only newer
            // lines. A script that expects two lines from the same moment can test just one of
            // them this way.
            logWindow_.clear();
        } else if (what == "trigger") {
            need(4);
            Animator& a = animatorOf(w[2]);
            std::string param = restAfter(line, 3);
            const auto& h = a.triggerHistory();
            // The history is read but not cleared, so an old trigger still counts until
            // `clear-triggers` is run.
            bool seen = std::find(h.begin(), h.end(), param) != h.end();
            std::string got;
            // Joins the names for the failure message, with a comma before each but the first:
            // "Open", "Close".
            for (auto& t : h) got += (got.empty() ? "" : ", ") + ("\"" + t + "\"");
            check(seen, line, got.empty() ? "no trigger" : got);
        } else if (what == "anim") {
            exact(5);
            Animator& a = animatorOf(w[2]);
            int got = a.getInt(w[3]);
            // true and false stand for 1 and 0, the integers they are compared with.
            int want = w[4] == "true" ? 1 : w[4] == "false" ? 0 : static_cast<int>(number(w[4]));
            check(got == want, line, std::to_string(got));
        } else {
            throw ScriptError{"unknown check \"expect " + what + "\""};
        }
    } else if (auto it = opt_.extraCommands.find(cmd); it != opt_.extraCommands.end()) {
        // Reached only when no built-in name matched, so built-in commands win over extra ones.
        // The extra command gets the raw rest of the line and the engine, and returns an empty
        // string for success.
        std::string err = it->second(*engine_, restAfter(line, 1));
        if (!err.empty()) throw ScriptError{err};
    } else {
        throw ScriptError{"unknown command \"" + cmd + "\""};
    }
}

// Returns 0 if no check failed, 1 if one did, and 2 for a setup or script error. The setup errors
// return before the app is started, so they have nothing to stop.
int Runner::run() {
    std::ifstream in(opt_.scriptPath);
    if (!in) {
        out_ << "ERROR line 0: cannot read the script " << opt_.scriptPath << "\n";
        return 2;
    }
    if (!opt_.sceneList.empty()) {
        std::string err;
        if (!scenes_.loadList(opt_.sceneList, err)) {
            out_ << "ERROR line 0: " << err << "\n";
            return 2;
        }
    }
    if (opt_.storePath.empty()) {
        std::string tmpl = (fs::temp_directory_path() / "fourheroes-scenario-XXXXXX").string();
        // mkdtemp writes the final name over the X's, so it is given the string's own buffer and
        // tmpl becomes the real path.
        if (!mkdtemp(tmpl.data())) {
            out_ << "ERROR line 0: cannot make a temporary store\n";
            return 2;
        }
        // Set only for a directory made here, and tested at the end to decide on removal, so a
        // store path from the options is never deleted.
        tempDir_ = tmpl;
        storePath_ = (fs::path(tempDir_) / "settings.db").string();
    } else {
        storePath_ = opt_.storePath;
    }
    // Registered before the app starts, so that lines logged during startup are kept. The view is
    // copied into a string, since the window outlives the call.
    log_.addSink([this](std::string_view l) {
        out_ << "log: " << l << "\n";
        logWindow_.emplace_back(l);
    });
    startApp();
    int status = 0;
    std::string line;
    while (std::getline(in, line)) {
        ++lineNo_;
        // getline leaves the carriage return of a CRLF line in place. It would otherwise end up in
        // texts taken from the rest of the line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t first = line.find_first_not_of(" \t");
        // A # starts a comment only as the first visible character; later in a line it is ordinary
        // text.
        if (first == std::string::npos || line[first] == '#') continue;
        // Indentation is removed before the command runs, so failure messages show the line
        // without it.
        line = line.substr(first);
        try {
            command(line);
        } catch (const ScriptError& e) {
            // Later lines may depend on the one that failed, so the script ends here. Control
            // still passes to the cleanup below.
            out_ << "ERROR line " << lineNo_ << ": " << e.what << "\n";
            status = 2;
            break;
        }
    }
    // Closes the store before its directory is removed.
    stopApp();
    if (!tempDir_.empty()) {
        // The error code form keeps a failed removal from throwing, so the summary is still
        // printed.
        std::error_code ec;
        fs::remove_all(tempDir_, ec);
    }
    out_ << passed_ << " passed, " << failed_ << " failed\n";
    // Only a run without a script error can end with 1, so 2 takes precedence over failed checks.
    if (status == 0 && failed_ > 0) status = 1;
    return status;
}

}  // namespace

// Each call builds its own Runner, so counts and state do not pass from one scenario to the next.
int runScenario(Registry& registry, const ScenarioOptions& options, std::ostream& out) {
    Runner r(registry, options, out);
    return r.run();
}

}  // namespace fh
