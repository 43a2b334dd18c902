/*
 * Plays a script against an engine: run() reads it line by line, execute() finds the command by
 * its first word, and the command drives or checks the engine. startApp() builds store,
 * preferences and engine over one store path and stopApp() takes them down again, so a restart in
 * mid-script meets the same saved data. A failed check is counted and the script goes on, while a
 * ScriptError ends it. Errors the engine reports wait in contentError_ until frames are stepped.
 * The lookups turn names in the script into components, fields and objects, and throw where
 * nothing is found.
 */
#include "platform/runner/runner.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/animation/animator.h"
#include "platform/audio/sound_source.h"
#include "platform/core/component.h"
#include "platform/core/text.h"
#include "platform/scenefile/text_tables.h"
#include "platform/ui/widgets.h"

namespace fh {

namespace fs = std::filesystem;

namespace {

// Used both to make a folder in run() and to recognise old ones below. The process id must follow
// it directly, or the clean-up no longer finds the folders.
constexpr std::string_view kTempPrefix = "fourheroes-scenario-";

// A run's throw-away store lives in "fourheroes-scenario-PID-XXXXXX". A run
// that crashed never removed its folder, so each run removes those of
// processes that no longer exist.
void removeLeftTempStores(const fs::path& tmp) {
    std::error_code ec;
    // The error_code forms keep an unreadable temp folder from throwing: the loop ends and the run
    // goes on.
    for (fs::directory_iterator it(tmp, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(kTempPrefix, 0) != 0) continue;
        const char* first = name.data() + kTempPrefix.size();
        const char* last = name.data() + name.size();
        pid_t pid = 0;
        auto [p, err] = std::from_chars(first, last, pid);
        // Takes only digits followed by "-": "4242-Ab12Cd" gives 4242 and stops at the dash. Zero
        // and negative ids must not reach kill(), where they stand for groups of processes.
        if (err != std::errc() || p == first || p == last || *p != '-' || pid <= 0) continue;
        // Signal 0 delivers nothing and only asks whether the process exists. Just ESRCH means it
        // is gone; a refusal for lack of permission means it runs under another user, and its
        // folder stays.
        if (pid == getpid() || kill(pid, 0) == 0 || errno != ESRCH) continue;
        std::error_code gone;
        fs::remove_all(it->path(), gone);
    }
}

}  // namespace

// A command must be entered here to be found. `trigger` and `collide` share one function, which
// tells them apart by the line's first word.
const std::vector<std::pair<std::string, ScenarioRunner::Command>>& ScenarioRunner::commands() {
    static const std::vector<std::pair<std::string, Command>> table = {
        {"load", &ScenarioRunner::load},
        {"load-index", &ScenarioRunner::loadIndex},
        {"frames", &ScenarioRunner::frames},
        {"dt", &ScenarioRunner::dt},
        {"timescale", &ScenarioRunner::timescale},
        {"store-int", &ScenarioRunner::storeInt},
        {"store-float", &ScenarioRunner::storeFloat},
        {"call", &ScenarioRunner::call},
        {"set", &ScenarioRunner::set},
        {"set-pos", &ScenarioRunner::setPos},
        {"key", &ScenarioRunner::key},
        {"trigger", &ScenarioRunner::contact},
        {"collide", &ScenarioRunner::contact},
        {"restart", &ScenarioRunner::restart},
        {"damage-store", &ScenarioRunner::damageStore},
        {"tolerate-load-error", &ScenarioRunner::tolerateLoadError},
        {"language", &ScenarioRunner::language},
        {"pref", &ScenarioRunner::pref},
        {"touch", &ScenarioRunner::touch},
        {"pad", &ScenarioRunner::pad},
        {"clear-log", &ScenarioRunner::clearLog},
        {"clear-triggers", &ScenarioRunner::clearTriggers},
        {"print", &ScenarioRunner::print},
        {"expect", &ScenarioRunner::expect},
    };
    return table;
}

// The options are kept by reference and read throughout the run, so they must outlive the runner.
ScenarioRunner::ScenarioRunner(Registry& registry, const ScenarioOptions& opt, std::ostream& out)
    : registry_(registry), opt_(opt), out_(out), scenes_(opt.sceneDirs) {
    scenes_.setTextDir(opt.textDir);
}

void ScenarioRunner::startApp() {
    // Store and preferences come first because the engine is given references to them. Both open
    // the same path.
    store_ = Store::open(storePath_, [this](const std::string& m) { out_ << m << "\n"; });
    prefs_ = Prefs::open(storePath_, [this](const std::string& m) { out_ << m << "\n"; });
    engine_ = std::make_unique<Engine>(registry_, *store_, log_, scenes_);
    engine_->setPrefs(*prefs_);
    engine_->setTickOrder(opt_.tickOrder);
    // A background load switches at the end of the frame that asked for it,
    // so every run of a script sees the same frames.
    engine_->setWaitForBackgroundLoads(true);
    if (opt_.textTables) {
        // Assigned as a copy, so one set of tables can serve many runs and a run cannot alter the
        // caller's.
        engine_->texts() = *opt_.textTables;
    } else if (!opt_.textDir.empty()) {
        std::string err;
        // Kept and not thrown, since startApp also runs outside the try block in run(). The next
        // `frames` reports it.
        if (!loadTextTables(opt_.textDir, engine_->texts(), err)) contentError_ = err;
    }
    // A script starts in English (never the machine's language), or in the
    // language a `restart` finds chosen in the preferences.
    engine_->startLanguage({});
    engine_->setErrorSink([this](const std::string& m) {
        // A load the script means to fail is what it looks at: the scene
        // that stays and the notice over it. Any other error ends the run.
        const LoadFailure* f = engine_->loadFailure();
        // All three must hold: the engine has a failed load, its reason is this very message, and
        // the script named that scene. Another error about the same scene still counts.
        if (f && f->reason == m && failingLoads_.contains(f->scene)) {
            out_ << "load failed as expected: " << m << "\n";
            return;
        }
        // The first error is kept; later ones may only be its results.
        if (contentError_.empty()) contentError_ = m;
    });
    if (!opt_.recordPath.empty()) {
        // One recording over the whole run: a `restart` goes on in it.
        if (!recorder_) recorder_ = std::make_unique<InputRecorder>(*engine_);
        // The recorder outlives the engine, so it has to be pointed at the new one and registered
        // with it each time.
        recorder_->setEngine(*engine_);
        // Beside the store file. With a throw-away store this lies inside the temporary folder and
        // goes with it at the end.
        recorder_->setSaveFolder((fs::path(storePath_).parent_path() / "replays").string());
        engine_->provide<InputRecorder>(recorder_.get());
        engine_->addSystem(recorder_.get());
    }
    router_ = std::make_unique<TouchRouter>(*engine_);
    router_->setScreen({1280, 720});
    engine_->addSystem(router_.get());
    // Called last, when store, preferences, texts and input systems are in place for whatever the
    // callback attaches.
    if (opt_.onEngineCreated) opt_.onEngineCreated(*engine_);
}

void ScenarioRunner::stopApp() {
    // May be called with the app already down, as after a `damage-store` that threw, and then does
    // nothing.
    if (!engine_) return;
    // The engine shuts down while its systems, store and preferences still exist, and the callback
    // sees it before anything is taken away.
    engine_->shutdown();
    if (opt_.onEngineDestroying) opt_.onEngineDestroying(*engine_);
    // The engine was given a plain pointer, so the router must be taken out before it is
    // destroyed.
    engine_->removeSystem(router_.get());
    router_.reset();
    if (recorder_) engine_->removeSystem(recorder_.get());
    // The engine goes before the preferences and the store it refers to. recorder_ stays, for the
    // next engine or for writing the recording.
    engine_.reset();
    prefs_.reset();
    store_.reset();
}

void ScenarioRunner::execute(const ScriptLine& line) {
    // A recording takes the script's own driving as it is; keys, touches and
    // pads come through the input layer, frames are counted, checks left out.
    static const char* const kNotNoted[] = {"frames",    "key",    "touch",     "pad",
                                            "print",     "expect", "clear-log", "clear-triggers",
                                            "screenshot"};
    // Noted before it runs, so a command that throws is in the recording as well.
    if (recorder_ && std::none_of(std::begin(kNotNoted), std::end(kNotNoted),
                                  [&](const char* n) { return line[0] == n; }))
        recorder_->note(line.text);
    // Returns from execute() at the first match, so a built-in command wins over an extra one of
    // the same name.
    for (auto& [name, command] : commands())
        if (name == line[0]) return (this->*command)(line);
    // Extra commands get the rest of the line as one string and split it themselves. A non-empty
    // answer is an error and ends the script.
    if (auto it = opt_.extraCommands.find(line[0]); it != opt_.extraCommands.end()) {
        std::string err = it->second(*engine_, line.rest(1));
        if (!err.empty()) throw ScriptError{err};
        return;
    }
    throw ScriptError{"unknown command \"" + line[0] + "\""};
}

// Does not throw, so one run can report several failed checks. The value found is printed only on
// failure.
void ScenarioRunner::check(bool ok, const ScriptLine& line, const std::string& got) {
    if (ok) {
        ++passed_;
        return;
    }
    ++failed_;
    out_ << "FAIL line " << lineNo_ << ": " << line.text << " (got " << got << ")\n";
}

Component& ScenarioRunner::live(const std::string& name) {
    // CLASS#N: the Nth live component of the class in scene order (a scene
    // may hold several, like the two sound switches of a pause menu).
    std::string cls = name;
    long nth = 1;
    if (size_t hash = name.find('#'); hash != std::string::npos) {
        cls = name.substr(0, hash);
        auto n = parseNumber(name.substr(hash + 1));
        if (!n || *n < 1 || *n != std::floor(*n))
            throw ScriptError{"\"" + name + "\": CLASS#N needs a whole N >= 1"};
        nth = static_cast<long>(*n);
    }
    const ClassInfo* info = registry_.find(cls);
    if (!info) throw ScriptError{"no class " + cls};
    Scene* s = engine_->scene();
    // A plain name and CLASS#1 mean the same and leave the search to the scene.
    if (s && nth == 1)
        if (Component* c = s->findFirst(*info)) return *c;
    if (s && nth > 1)
        for (SceneObject* o : s->objects()) {
            if (!o->live()) continue;
            // Counts down on components of exactly this class: for Switch#2 the first match takes
            // nth from 2 to 1, the second to 0 and is returned. Objects that are not live do not
            // use up a number.
            for (auto& c : o->components())
                if (&c->classInfo() == info && --nth == 0) return *c;
        }
    throw ScriptError{"no live " + name + " in the scene"};
}

const FieldInfo& ScenarioRunner::fieldOf(Component& c, const std::string& name) {
    const FieldInfo* f = c.classInfo().field(name);
    if (!f) throw ScriptError{"class " + c.classInfo().name + " has no field " + name};
    return *f;
}

SceneObject& ScenarioRunner::objectOf(Component& c, const std::string& field) {
    if (field == ".") return c.object();
    // FIELD/.. is the parent of the object FIELD references (a label's holder).
    if (field.size() > 3 && field.ends_with("/..")) {
        // Strips one "/.." and asks again, so the steps add up: "label/../.." resolves "label",
        // then its parent, then the parent of that. "./.." is the parent of the component's own
        // object.
        SceneObject& child = objectOf(c, field.substr(0, field.size() - 3));
        if (!child.parent())
            throw ScriptError{c.classInfo().name + "." + field + ": the object has no parent"};
        return *child.parent();
    }
    const FieldInfo& f = fieldOf(c, field);
    SceneObject* o = nullptr;
    if (f.kind == FieldKind::Object) {
        o = f.ref<ObjRef>(c).get();
    } else if (f.kind == FieldKind::Component) {
        // A component reference stands for the object that holds the component.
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
T& ScenarioRunner::partOf(Component& c, const std::string& field, const char* what) {
    if (field != ".") {
        const FieldInfo& f = fieldOf(c, field);
        // A field that references a T directly gives that very one, which matters when its object
        // holds several. Otherwise the object's own T is asked for below.
        if (f.kind == FieldKind::Component)
            if (auto* t = dynamic_cast<T*>(f.ref<AnyRef>(c).getAny())) return *t;
    }
    T* t = objectOf(c, field).get<T>();
    if (!t) throw ScriptError{c.classInfo().name + "." + field + " references no " + what};
    return *t;
}
// The template's body is only in this file, so each type that other files use it with needs a line
// here, or the program does not link.
template Label& ScenarioRunner::partOf<Label>(Component&, const std::string&, const char*);
template SoundSource& ScenarioRunner::partOf<SoundSource>(Component&, const std::string&,
                                                          const char*);

Animator& ScenarioRunner::animatorOf(const std::string& cls) {
    Component& c = live(cls);
    auto* a = c.object().get<Animator>();
    if (!a) throw ScriptError{"the object of " + cls + " has no animation state machine"};
    return *a;
}

SceneObject& ScenarioRunner::objectAt(const std::string& nameOrPath) {
    Scene* s = engine_->scene();
    bool ambiguous = false;
    SceneObject* o = s ? s->findObject(nameOrPath, &ambiguous) : nullptr;
    // Tested before the null check, so that a doubled name is reported as such whatever pointer
    // came back.
    if (ambiguous) throw ScriptError{"more than one object is called " + nameOrPath};
    if (!o) throw ScriptError{"no object " + nameOrPath + " in the scene"};
    return *o;
}

// Gives the text of a field's value. References become the name of the object, or "none" when
// unset or destroyed, so two components on one object read the same. Kinds without a text form
// give their kind's name in brackets.
std::string ScenarioRunner::fieldText(Component& c, const FieldInfo& f) {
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
        case FieldKind::TextKey:
            return f.ref<TextKey>(c).key;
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

int ScenarioRunner::run() {
    std::ifstream in(opt_.scriptPath);
    // Script and scene list are checked before a temporary folder exists, so these early returns
    // leave nothing to clean up.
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
        // A fresh store for this run only, on disk so `restart` is real.
        std::error_code ec;
        const fs::path tmp = fs::temp_directory_path(ec);
        removeLeftTempStores(tmp);
        std::string tmpl =
            (tmp / (std::string(kTempPrefix) + std::to_string(getpid()) + "-XXXXXX")).string();
        // mkdtemp replaces the six X in place and creates the folder, so tmpl holds the real path
        // afterwards.
        if (!mkdtemp(tmpl.data())) {
            out_ << "ERROR line 0: cannot make a temporary store\n";
            return 2;
        }
        tempDir_ = tmpl;
        storePath_ = (fs::path(tempDir_) / "settings.db").string();
    } else {
        storePath_ = opt_.storePath;
    }
    // Added once and before startApp, so lines logged while the app starts are caught. The log
    // belongs to the runner and serves the engine of every restart.
    log_.addSink([this](std::string_view l) {
        out_ << "log: " << l << "\n";
        logWindow_.emplace_back(l);
    });
    startApp();
    int status = 0;
    std::string text;
    while (std::getline(in, text)) {
        // Blank and comment lines are counted too, so that reported numbers match the script file.
        ++lineNo_;
        if (!text.empty() && text.back() == '\r') text.pop_back();
        size_t first = text.find_first_not_of(" \t");
        // Only a leading "#" makes a comment; further on it is part of a word, as in CLASS#2.
        if (first == std::string::npos || text[first] == '#') continue;
        const ScriptLine line(text.substr(first));
        if (line.words.empty()) continue;  // only blanks of other kinds (\v, \f)
        try {
            execute(line);
        } catch (const ScriptError& e) {
            out_ << "ERROR line " << lineNo_ << ": " << e.what << "\n";
            status = 2;
            break;
        }
    }
    stopApp();
    if (recorder_) {
        std::ofstream rec(opt_.recordPath);
        rec << recorder_->script();
        if (!rec) {
            out_ << "ERROR line 0: cannot write the recording " << opt_.recordPath << "\n";
            status = 2;
        }
    }
    // Set only for a throw-away store. The store was closed by stopApp above, so its file is no
    // longer in use.
    if (!tempDir_.empty()) {
        std::error_code ec;
        fs::remove_all(tempDir_, ec);
    }
    out_ << passed_ << " passed, " << failed_ << " failed\n";
    // A script or content error keeps its 2 even when checks failed as well.
    if (status == 0 && failed_ > 0) status = 1;
    return status;
}

int runScenario(Registry& registry, const ScenarioOptions& options, std::ostream& out) {
    ScenarioRunner r(registry, options, out);
    return r.run();
}

}  // namespace fh
