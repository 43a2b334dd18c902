// Checks (each `expect` counts once) and prints.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "platform/animation/animator.h"
#include "platform/audio/sound_source.h"
#include "platform/core/component.h"
#include "platform/core/text.h"
#include "platform/render/drawables.h"
#include "platform/runner/runner.h"
#include "platform/ui/widgets.h"

namespace fh {

namespace {

// The equality test comes first so that equal infinities match: their difference is NaN, which
// would fail the tolerance. A NaN on either side matches nothing.
bool near(float got, float want) {
    return got == want || std::fabs(got - want) <= 1e-4f;
}

std::string posText(Vec3 p) {
    return floatText(p.x) + " " + floatText(p.y) + " " + floatText(p.z);
}

std::string colorText(Color c) {
    return floatText(c.r) + " " + floatText(c.g) + " " + floatText(c.b) + " " + floatText(c.a);
}

// The process's resident memory in KB (Linux), for soak runs that watch it
// stay flat; "unknown" where the system does not say.
std::string residentText() {
    long pages = 0, resident = 0;
    std::ifstream statm("/proc/self/statm");
    // The first two numbers in statm are the total and the resident size, both in pages; the total
    // is read only to get past it. With 4096-byte pages the factor is 4, so 2500 resident pages
    // print as 10000 KB.
    if (!(statm >> pages >> resident)) return "unknown";
    return std::to_string(resident * (sysconf(_SC_PAGESIZE) / 1024)) + " KB";
}

}  // namespace

// Maps the word after "expect" to its handler. Opposites such as shown and hidden share one
// handler, which reads that word again to pick the direction, so a name changed here must change
// in the handler's comparison too.
const std::vector<std::pair<std::string, ScenarioRunner::Command>>& ScenarioRunner::checks() {
    static const std::vector<std::pair<std::string, Command>> table = {
        {"store-int", &ScenarioRunner::expectStoreInt},
        {"store-float", &ScenarioRunner::expectStoreFloat},
        {"pref", &ScenarioRunner::expectPref},
        {"field", &ScenarioRunner::expectField},
        {"shown", &ScenarioRunner::expectShown},
        {"hidden", &ScenarioRunner::expectShown},
        {"pos", &ScenarioRunner::expectPos},
        {"below", &ScenarioRunner::expectBelow},
        {"left-of", &ScenarioRunner::expectSideways},
        {"right-of", &ScenarioRunner::expectSideways},
        {"tint", &ScenarioRunner::expectTint},
        {"text", &ScenarioRunner::expectText},
        {"label", &ScenarioRunner::expectLabel},
        {"slider", &ScenarioRunner::expectSlider},
        {"muted", &ScenarioRunner::expectMuted},
        {"unmuted", &ScenarioRunner::expectMuted},
        {"plays", &ScenarioRunner::expectPlays},
        {"switched-on", &ScenarioRunner::expectSwitched},
        {"switched-off", &ScenarioRunner::expectSwitched},
        {"scene", &ScenarioRunner::expectScene},
        {"timescale", &ScenarioRunner::expectTimescale},
        {"quit", &ScenarioRunner::expectQuit},
        {"log", &ScenarioRunner::expectLog},
        {"no-log", &ScenarioRunner::expectLog},
        {"trigger", &ScenarioRunner::expectTrigger},
        {"anim", &ScenarioRunner::expectAnim},
    };
    return table;
}

// Word 0 is the command itself and word 1 the check's name; the word counts in the handlers
// include both. Inside the loop `check` is the handler from the table and hides the member of that
// name, to which the handlers pass their result.
void ScenarioRunner::expect(const ScriptLine& l) {
    l.need(2);
    for (auto& [name, check] : checks())
        if (name == l[1]) return (this->*check)(l);
    throw ScriptError{"unknown check \"expect " + l[1] + "\""};
}

void ScenarioRunner::expectStoreInt(const ScriptLine& l) {
    l.exact(4);
    // The wanted number stays a float, so asking for 2.5 fails against a stored 2 instead of being
    // cut down to match it.
    float want = l.number(3);
    int32_t got = store_->getInt(l[2]);
    check(got == want, l, std::to_string(got));
}

void ScenarioRunner::expectStoreFloat(const ScriptLine& l) {
    l.exact(4);
    float got = store_->getFloat(l[2]);
    check(near(got, l.number(3)), l, floatText(got));
}

void ScenarioRunner::expectPref(const ScriptLine& l) {
    l.need(4);
    auto got = engine_->prefs().get(l[2]);
    // The value runs from word 3 to the end of the line, so it may contain spaces. An absent
    // preference fails the check, and testing `got` first keeps it from being dereferenced.
    check(got && *got == l.rest(3), l, got ? "\"" + *got + "\"" : "absent");
}

// Compares by the field's kind: numbers within a small tolerance, flags as flags, and the
// remaining kinds as text. The reported value is the fieldText form in every case.
void ScenarioRunner::expectField(const ScriptLine& l) {
    l.need(5);
    Component& c = live(l[2]);
    const FieldInfo& f = fieldOf(c, l[3]);
    bool ok = false;
    switch (f.kind) {
        case FieldKind::Float:
            ok = near(f.ref<float>(c), l.number(4));
            break;
        case FieldKind::Int:
            ok = std::fabs(f.ref<int32_t>(c) - l.number(4)) <= 1e-4f;
            break;
        case FieldKind::Bool:
            ok = f.ref<bool>(c) == l.flag(4);
            break;
        default:
            // This is the text that `print field` writes after the equals sign, so a wanted value
            // has to be spelled the same way.
            ok = fieldText(c, f) == l.rest(4);
            break;
    }
    check(ok, l, fieldText(c, f));
}

void ScenarioRunner::expectShown(const ScriptLine& l) {
    l.exact(4);
    SceneObject& o = objectOf(live(l[2]), l[3]);
    // Passes when the object's state and the asked word agree: a hidden object gives false on the
    // left, which equals the right side only if the word was "hidden".
    check(o.shownSelf() == (l[1] == "shown"), l, o.shownSelf() ? "shown" : "hidden");
}

void ScenarioRunner::expectPos(const ScriptLine& l) {
    if (l.size() != 6 && l.size() != 7) throw ScriptError{"expect pos takes CLASS FIELD X Y [Z]"};
    Vec3 p = objectOf(live(l[2]), l[3]).position();
    const float got[3] = {p.x, p.y, p.z};
    bool ok = true;
    // Coordinates start at word 4, hence the offset; the size check above keeps the index within
    // the three entries. "_" skips one coordinate, so "_ 3" tests y alone, and a Z left out is not
    // tested.
    for (size_t i = 4; i < l.size(); ++i)
        if (l[i] != "_") ok = ok && std::fabs(got[i - 4] - l.number(i)) <= 1e-4f;
    check(ok, l, posText(p));
}

void ScenarioRunner::expectBelow(const ScriptLine& l) {
    l.exact(5);
    Vec3 p = objectOf(live(l[2]), l[3]).position();
    // The limit itself passes, and there is no tolerance above it.
    check(p.y <= l.number(4), l, posText(p));
}

void ScenarioRunner::expectSideways(const ScriptLine& l) {
    l.exact(5);
    Vec3 p = objectOf(live(l[2]), l[3]).position();
    // Both directions include the limit: an object exactly at x = 5 is left-of 5 and right-of 5 at
    // once.
    bool ok = l[1] == "left-of" ? p.x <= l.number(4) : p.x >= l.number(4);
    check(ok, l, posText(p));
}

void ScenarioRunner::expectTint(const ScriptLine& l) {
    // expect tint CLASS FIELD r g b a, or expect tint OBJECT r g b a
    if (l.size() != 7) l.exact(8);
    SceneObject& o = l.size() == 7 ? objectAt(l[2]) : objectOf(live(l[2]), l[3]);
    // The colour is the last four words, so red is word 3 in the short form with an object and
    // word 4 in the form with a class and field. If an object carries several coloured components,
    // the first found of sprite, image and label decides.
    const size_t c = l.size() - 4;
    Color got;
    if (auto* sprite = o.get<SpriteRenderer>())
        got = sprite->color;
    else if (auto* image = o.get<Image>())
        got = image->color;
    else if (auto* label = o.get<Label>())
        got = label->color;
    else
        throw ScriptError{l[2] + (l.size() == 7 ? "" : "." + l[3]) +
                          " references no sprite, image or label"};
    bool ok = near(got.r, l.number(c)) && near(got.g, l.number(c + 1)) &&
              near(got.b, l.number(c + 2)) && near(got.a, l.number(c + 3));
    check(ok, l, colorText(got));
}

// Finds the label through a class and one of its fields, which takes two words, so the wanted text
// starts at word 4.
void ScenarioRunner::expectText(const ScriptLine& l) {
    l.need(4);
    Label& label = partOf<Label>(live(l[2]), l[3], "text label");
    check(label.text == l.rest(4), l, "\"" + label.text + "\"");
}

void ScenarioRunner::expectSlider(const ScriptLine& l) {
    l.exact(4);
    SceneObject& o = objectAt(l[2]);
    auto* slider = o.get<Slider>();
    if (!slider) throw ScriptError{"the object " + l[2] + " has no slider"};
    check(near(slider->value, l.number(3)), l, floatText(slider->value));
}

// Finds the label on an object named directly, which takes one word, so the wanted text starts at
// word 3. The comparison is exact, including case.
void ScenarioRunner::expectLabel(const ScriptLine& l) {
    l.need(4);
    SceneObject& o = objectAt(l[2]);
    auto* label = o.get<Label>();
    if (!label) throw ScriptError{"the object " + l[2] + " has no label"};
    check(label->text == l.rest(3), l, "\"" + label->text + "\"");
}

void ScenarioRunner::expectMuted(const ScriptLine& l) {
    l.exact(4);
    SoundSource& s = partOf<SoundSource>(live(l[2]), l[3], "sound source");
    check(s.muted == (l[1] == "muted"), l, s.muted ? "muted" : "unmuted");
}

void ScenarioRunner::expectPlays(const ScriptLine& l) {
    l.exact(5);
    SoundSource& s = partOf<SoundSource>(live(l[2]), l[3], "sound source");
    check(s.playCount() == l.number(4), l, std::to_string(s.playCount()));
}

void ScenarioRunner::expectSwitched(const ScriptLine& l) {
    l.exact(4);
    Component& c = live(l[2]);
    Component* target = &c;
    // "." asks about the component itself. Otherwise the field must hold a component reference
    // that is set; a wrong kind or an empty reference is an error in the script, not a failed
    // check, and is caught before enabled() is called on it.
    if (l[3] != ".") {
        const FieldInfo& f = fieldOf(c, l[3]);
        if (f.kind != FieldKind::Component)
            throw ScriptError{l[2] + "." + l[3] + " does not reference a component"};
        target = f.ref<AnyRef>(c).getAny();
        if (!target) throw ScriptError{l[2] + "." + l[3] + " references no component"};
    }
    bool on = target->enabled();
    check(on == (l[1] == "switched-on"), l, on ? "switched on" : "switched off");
}

void ScenarioRunner::expectScene(const ScriptLine& l) {
    l.exact(3);
    // With no scene the name reads "(none)", the same word `print scene` shows, so a script can
    // expect it.
    std::string got = engine_->scene() ? engine_->scene()->name() : "(none)";
    check(got == l[2], l, got);
}

void ScenarioRunner::expectTimescale(const ScriptLine& l) {
    l.exact(3);
    check(std::fabs(engine_->timeScale() - l.number(2)) <= 1e-4f, l,
          floatText(engine_->timeScale()));
}

void ScenarioRunner::expectQuit(const ScriptLine& l) {
    l.exact(2);
    check(engine_->quitRequested(), l, "no quit asked");
}

void ScenarioRunner::expectLog(const ScriptLine& l) {
    l.need(3);
    std::string want = l.rest(2);
    // The whole line must be equal; a part of it does not count.
    bool seen = std::find(logWindow_.begin(), logWindow_.end(), want) != logWindow_.end();
    check(seen == (l[1] == "log"), l, seen ? "the line was logged" : "no such line");
    // The window starts over after a log or no-log check, so the next one sees just the lines
    // logged since. Two checks in a row for lines logged earlier cannot both find theirs.
    logWindow_.clear();
}

void ScenarioRunner::expectTrigger(const ScriptLine& l) {
    l.need(4);
    Animator& a = animatorOf(l[2]);
    std::string param = l.rest(3);
    // The history serves only the message, as a quoted list such as "jump", "land"; the count for
    // the named trigger decides the result.
    std::string got;
    for (auto& t : a.triggerHistory()) got += (got.empty() ? "" : ", ") + ("\"" + t + "\"");
    check(a.triggerCount(param) > 0, l, got.empty() ? "no trigger" : got);
}

void ScenarioRunner::expectAnim(const ScriptLine& l) {
    l.exact(5);
    Animator& a = animatorOf(l[2]);
    int got = a.getInt(l[3]);
    // The parameter is read as an int, so "true" and "false" stand for 1 and 0; other words must
    // be whole numbers.
    int want = l[4] == "true" ? 1 : l[4] == "false" ? 0 : l.whole(4);
    check(got == want, l, std::to_string(got));
}

// Writes a value to the output without checking it. Each branch settles its own word count before
// reading further words.
void ScenarioRunner::print(const ScriptLine& l) {
    l.need(2);
    const std::string& what = l[1];
    if (what == "store-int") {
        l.exact(3);
        out_ << l[2] << " = " << store_->getInt(l[2]) << "\n";
    } else if (what == "store-float") {
        l.exact(3);
        out_ << l[2] << " = " << floatText(store_->getFloat(l[2])) << "\n";
    } else if (what == "pref") {
        l.exact(3);
        out_ << l[2] << " = " << engine_->prefs().text(l[2], "(absent)") << "\n";
    } else if (what == "field") {
        l.exact(4);
        Component& c = live(l[2]);
        out_ << l[2] << "." << l[3] << " = " << fieldText(c, fieldOf(c, l[3])) << "\n";
    } else if (what == "pos") {
        l.exact(4);
        out_ << l[2] << " " << l[3] << " at " << posText(objectOf(live(l[2]), l[3]).position())
             << "\n";
    } else if (what == "scene") {
        l.exact(2);
        out_ << "scene = " << (engine_->scene() ? engine_->scene()->name() : "(none)") << "\n";
    } else if (what == "memory") {
        l.exact(2);
        out_ << "memory = " << residentText() << "\n";
    } else {
        // The message spells out the accepted names, so a new branch above needs its name added
        // here.
        throw ScriptError{"print takes store-int, store-float, pref, field, pos, scene or memory"};
    }
}

}  // namespace fh
