/*
 * Turns the JSON text of an animation controller into a checked AnimationController, or into null
 * and one message that names the bad part. parseAnimationController deals with broken syntax, then
 * hands the document to a Parser, which fills the controller section by section. Later sections
 * look up names that earlier ones stored, so the order is fixed: parameters, clips, states, start,
 * transitions. The first problem stops the parse and a half-filled controller is dropped. Clip and
 * state names become indices into the controller's vectors, while conditions keep their parameter
 * by name.
 */
#include "platform/animation/controller.h"

#include "platform/core/files.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string_view>

namespace fh {

namespace {

// Ordered: the first problem reported is the first one in the file.
using json = nlohmann::ordered_json;

std::string inQuotes(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

// The line after the switch answers for a value outside the enum. With no default case, a compiler
// that checks switches can point out a newly added type.
const char* typeName(AnimParamType t) {
    switch (t) {
        case AnimParamType::Bool:
            return "bool";
        case AnimParamType::Int:
            return "int";
        case AnimParamType::Trigger:
            return "trigger";
    }
    return "?";
}

// The kind is tested first because get<double>() throws on a value that is not a number. Range
// checks on fps, speed, exitTime and arg rely on this going before their own get.
bool isFinite(const json& v) {
    return v.is_number() && std::isfinite(v.get<double>());
}

// A text key; a value of another kind reads as its JSON so messages show it.
std::string text(const json& obj, const char* key) {
    auto it = obj.find(key);
    // A missing key reads the same as an empty string, so a caller that must tell them apart has
    // to use contains().
    if (it == obj.end()) return "";
    return it->is_string() ? it->get<std::string>() : it->dump();
}

// Fills one controller in a single pass. It holds references to the controller and the error text,
// so both must outlive it, and the controller's file must be set beforehand because messages begin
// with it.
class Parser {
public:
    Parser(AnimationController& out, std::string& error) : c_(out), error_(error) {}

    bool parse(const json& j) {
        if (!j.is_object())
            return fail("a controller must be an object with \"clips\", \"states\" and \"start\"");
        if (!keys(j, {"parameters", "clips", "states", "start", "transitions"}, "the controller"))
            return false;
        // Only these three are required. Without "parameters" or "transitions" the code below
        // reads an empty object or list, which passes the same checks as a written one.
        for (const char* k : {"clips", "states", "start"})
            if (!j.contains(k)) return fail("missing " + inQuotes(k));
        // The && chain fixes the order and stops at the first failure. States look up clips, start
        // and transitions look up states, and conditions look up parameters, so moving a section
        // ahead of what it refers to would reject good files as naming unknown things.
        return params(j.value("parameters", json::object())) && clips(j["clips"]) &&
               states(j["states"]) && start(j["start"]) &&
               transitions(j.value("transitions", json::array()));
    }

private:
    AnimationController& c_;
    std::string& error_;

    // Returns false so that a check can report and leave in one statement. Only the first message
    // is kept; a later one cannot replace it.
    bool fail(const std::string& what) {
        if (error_.empty()) error_ = c_.file + ": " + what;
        return false;
    }

    // Unknown keys are typos ("exitTim"); "comment" is free text anywhere.
    bool keys(const json& obj, std::initializer_list<std::string_view> allowed,
              const std::string& owner) {
        for (auto& [k, v] : obj.items())
            if (k != "comment" && std::find(allowed.begin(), allowed.end(), k) == allowed.end())
                return fail("unknown key " + inQuotes(k) + " in " + owner);
        return true;
    }

    // Returns the position in file order, or -1 when no state has the name. A transition also uses
    // -1 for "any", so callers must reject a failed lookup before storing it.
    int stateIndex(std::string_view name) const {
        for (size_t i = 0; i < c_.states.size(); ++i)
            if (c_.states[i].name == name) return static_cast<int>(i);
        return -1;
    }
    // The pointer goes into c_.params and would dangle if that vector grew. It is used only while
    // reading conditions, after params() has added the last one.
    const AnimParam* param(std::string_view name) const {
        for (auto& p : c_.params)
            if (p.name == name) return &p;
        return nullptr;
    }

    bool params(const json& j) {
        if (!j.is_object())
            return fail("\"parameters\" must be an object: name -> {\"type\", ...}");
        for (auto& [name, v] : j.items()) {
            std::string owner = "parameter " + inQuotes(name);
            if (!v.is_object()) return fail(owner + " must be {\"type\", \"default\"}");
            if (!keys(v, {"type", "default"}, owner)) return false;
            AnimParam p;
            p.name = name;
            std::string type = text(v, "type");
            if (type == "bool") {
                p.type = AnimParamType::Bool;
            } else if (type == "int") {
                p.type = AnimParamType::Int;
            } else if (type == "trigger") {
                p.type = AnimParamType::Trigger;
            } else {
                return fail(owner + ": \"type\" must be \"bool\", \"int\" or \"trigger\"");
            }
            // Without "default" the parameter keeps the 0 from AnimParam, which is false for a
            // bool and not set for a trigger.
            if (v.contains("default")) {
                const json& d = v["default"];
                if (p.type == AnimParamType::Int) {
                    // This tests how the number is written, not its value: 3 passes, while 3.0 is
                    // parsed as a floating-point number and is refused.
                    if (!d.is_number_integer())
                        return fail(owner + ": \"default\" must be a whole number");
                    p.defaultValue = d.get<int>();
                } else {
                    // Triggers share this branch with bools, so a trigger's default is written
                    // true or false, not 0 or 1.
                    if (!d.is_boolean()) return fail(owner + ": \"default\" must be true or false");
                    p.defaultValue = d.get<bool>() ? 1 : 0;
                }
            }
            c_.params.push_back(std::move(p));
        }
        return true;
    }

    bool clips(const json& j) {
        if (!j.is_object()) return fail("\"clips\" must be an object: name -> {\"frames\", ...}");
        for (auto& [name, v] : j.items()) {
            std::string owner = "clip " + inQuotes(name);
            if (!v.is_object()) return fail(owner + " must be an object");
            if (!keys(v, {"frames", "fps", "loop", "events"}, owner)) return false;
            AnimClip clip;
            clip.name = name;
            // A missing "frames" becomes null here, which is not an array, so absence and a wrong
            // kind get the same message.
            const json frames = v.value("frames", json());
            if (!frames.is_array() || frames.empty())
                return fail(owner + ": \"frames\" must be a non-empty list of region names");
            for (auto& f : frames) {
                if (!f.is_string() || f.get<std::string>().empty())
                    return fail(owner + ": \"frames\" must be a non-empty list of region names");
                clip.frames.push_back(f.get<std::string>());
            }
            if (v.contains("fps")) {
                // Zero has to be refused because AnimClip::duration() divides by fps. For example,
                // 6 frames at 12 fps last 0.5 seconds.
                if (!isFinite(v["fps"]) || v["fps"].get<double>() <= 0)
                    return fail(owner + ": \"fps\" must be a number above 0");
                clip.fps = v["fps"].get<float>();
            }
            if (v.contains("loop")) {
                if (!v["loop"].is_boolean())
                    return fail(owner + ": \"loop\" must be true or false");
                clip.loop = v["loop"].get<bool>();
            }
            // Events must come after the frames are read, since each event's frame index is
            // checked against the clip's frame count.
            if (!events(v.value("events", json::array()), clip, owner)) return false;
            c_.clips.push_back(std::move(clip));
        }
        return true;
    }

    // Reads a clip's events into `clip` and leaves them sorted by frame. Messages count events
    // from 1 in file order, whereas the frame index inside an event counts from 0.
    bool events(const json& j, AnimClip& clip, const std::string& owner) {
        if (!j.is_array()) return fail(owner + ": \"events\" must be a list");
        int n = 0;
        for (auto& v : j) {
            std::string ev = owner + " event " + std::to_string(++n);
            if (!v.is_object()) return fail(ev + " must be {\"frame\", \"op\"}");
            if (!keys(v, {"frame", "op", "arg"}, ev)) return false;
            AnimEvent e;
            const json frame = v.value("frame", json());
            // A clip with 4 frames gives 3, so indices 0 to 3 are accepted. The frame list is
            // known not to be empty, so this is at least 0.
            int last = static_cast<int>(clip.frames.size()) - 1;
            // The kind check comes first because get<int>() throws on a string or null. A missing
            // "frame" was read as null and is reported as "got null".
            if (!frame.is_number_integer() || frame.get<int>() < 0 || frame.get<int>() > last)
                return fail(ev + ": \"frame\" must be a frame index 0.." + std::to_string(last) +
                            ", got " + frame.dump());
            e.frame = frame.get<int>();
            e.op = text(v, "op");
            if (e.op.empty()) return fail(ev + ": \"op\" must name an operation");
            if (v.contains("arg")) {
                if (!isFinite(v["arg"])) return fail(ev + ": \"arg\" must be a number");
                // Records that an argument was written, so that an "arg" of 0 differs from none at
                // all.
                e.hasArg = true;
                e.arg = v["arg"].get<float>();
            }
            clip.events.push_back(std::move(e));
        }
        // The sort must be stable to keep file order within a frame. Events written for frames 3,
        // 0, 3 end up as 0, 3, 3, with the two on frame 3 still in the order they were written.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const AnimEvent& a, const AnimEvent& b) { return a.frame < b.frame; });
        return true;
    }

    // At least one state is needed, because "start" has to name one. Each state is stored with its
    // clip's index; its transition list stays empty until transitions() fills it.
    bool states(const json& j) {
        if (!j.is_object() || j.empty())
            return fail("\"states\" must be a non-empty object: name -> {\"clip\", \"speed\"}");
        for (auto& [name, v] : j.items()) {
            std::string owner = "state " + inQuotes(name);
            // transitions() compares "from" with this word before it looks up states, so a state
            // with this name could not be the source of a transition of its own.
            if (name == "any")
                return fail("a state cannot be called \"any\": transitions use it for every state");
            if (!v.is_object()) return fail(owner + " must be {\"clip\", \"speed\"}");
            if (!keys(v, {"clip", "speed"}, owner)) return false;
            AnimState s;
            s.name = name;
            std::string clip = text(v, "clip");
            auto it = std::find_if(c_.clips.begin(), c_.clips.end(),
                                   [&](const AnimClip& c) { return c.name == clip; });
            if (it == c_.clips.end()) return fail(owner + " plays unknown clip " + inQuotes(clip));
            // The index stays right because clips() has finished and nothing adds or reorders
            // clips afterwards.
            s.clip = static_cast<int>(it - c_.clips.begin());
            if (v.contains("speed")) {
                // Unlike fps, a speed of 0 is accepted; only negative values are refused.
                if (!isFinite(v["speed"]) || v["speed"].get<double>() < 0)
                    return fail(owner + ": \"speed\" must be a number, 0 or more");
                s.speed = v["speed"].get<float>();
            }
            c_.states.push_back(std::move(s));
        }
        return true;
    }

    bool start(const json& j) {
        // A value that is not a string is turned into its JSON, so the message below can show what
        // was written.
        std::string name = j.is_string() ? j.get<std::string>() : j.dump();
        c_.start = stateIndex(name);
        if (c_.start < 0) return fail("\"start\" names unknown state " + inQuotes(name));
        return true;
    }

    // Reads the transitions in file order. Each is stored once in the controller's list, and its
    // index is added either to its source state or to the "any" list, so both kinds of list keep
    // file order too.
    bool transitions(const json& j) {
        if (!j.is_array()) return fail("\"transitions\" must be a list");
        int n = 0;
        for (auto& v : j) {
            ++n;
            if (!v.is_object())
                return fail("transition " + std::to_string(n) + " must be an object");
            // Both names are read before the keys are checked, so that even a message about an
            // unknown key can say which transition it means.
            std::string from = text(v, "from"), to = text(v, "to");
            std::string owner = "transition " + std::to_string(n) + " (" + inQuotes(from) + " -> " +
                                inQuotes(to) + ")";
            if (!keys(v, {"from", "to", "conditions", "exitTime", "canRetrigger"}, owner))
                return false;
            AnimTransition t;
            // For "any", t.from keeps its initial -1, which decides below which list gets the
            // index.
            if (from != "any") {
                t.from = stateIndex(from);
                // Without this check, a misspelt source would keep -1 and quietly become a
                // transition from every state.
                if (t.from < 0) return fail(owner + " comes from unknown state " + inQuotes(from));
            }
            // "any" has no special meaning as a target. No state can have that name, so it fails
            // here as an unknown state.
            t.to = stateIndex(to);
            if (t.to < 0) return fail(owner + " goes to unknown state " + inQuotes(to));
            if (v.contains("exitTime")) {
                if (!isFinite(v["exitTime"]) || v["exitTime"].get<double>() < 0)
                    return fail(owner + ": \"exitTime\" must be a number, 0 or more");
                t.exitTime = v["exitTime"].get<float>();
            }
            if (v.contains("canRetrigger")) {
                if (!v["canRetrigger"].is_boolean())
                    return fail(owner + ": \"canRetrigger\" must be true or false");
                t.canRetrigger = v["canRetrigger"].get<bool>();
            }
            // No conditions at all is accepted and leaves the transition's list empty.
            const json conds = v.value("conditions", json::array());
            if (!conds.is_array()) return fail(owner + ": \"conditions\" must be a list");
            for (auto& cv : conds) {
                AnimCondition cond;
                if (!condition(cv, cond, owner)) return false;
                t.conditions.push_back(std::move(cond));
            }
            // Taken before the push, so it is the place the new transition will get: with two
            // already stored, the third gets index 2.
            int index = static_cast<int>(c_.transitions.size());
            if (t.from < 0)
                c_.anyTransitions.push_back(index);
            else
                c_.states[t.from].transitions.push_back(index);
            // Moved last because t.from is still needed above to choose the list.
            c_.transitions.push_back(std::move(t));
        }
        return true;
    }

    // Checks one condition against the declared parameters. The op decides which parameter type is
    // needed and whether a "value" must be there. For example, "greater" on an int with value 3
    // passes, while "greater" on a bool or "true" with any value is refused.
    bool condition(const json& v, AnimCondition& out, const std::string& owner) {
        if (!v.is_object()) return fail(owner + ": a condition must be {\"param\", \"op\"}");
        if (!keys(v, {"param", "op", "value"}, owner + " condition")) return false;
        out.param = text(v, "param");
        const AnimParam* p = param(out.param);
        if (!p) return fail(owner + ": condition on unknown parameter " + inQuotes(out.param));
        std::string op = text(v, "op");
        // The four comparisons keep this type; the bool and trigger ops change it in their own
        // branches.
        AnimParamType needs = AnimParamType::Int;
        if (op == "equals") {
            out.op = AnimCondOp::Equals;
        } else if (op == "notEquals") {
            out.op = AnimCondOp::NotEquals;
        } else if (op == "greater") {
            out.op = AnimCondOp::Greater;
        } else if (op == "less") {
            out.op = AnimCondOp::Less;
        } else if (op == "true" || op == "false") {
            out.op = op == "true" ? AnimCondOp::True : AnimCondOp::False;
            needs = AnimParamType::Bool;
        } else if (op == "trigger") {
            out.op = AnimCondOp::Trigger;
            needs = AnimParamType::Trigger;
        } else {
            return fail(owner + ": unknown condition op " + inQuotes(op) +
                        " (equals, notEquals, greater, less, true, false, trigger)");
        }
        if (p->type != needs)
            return fail(owner + ": " + inQuotes(op) + " needs a " + typeName(needs) +
                        " parameter, " + inQuotes(out.param) + " is a " + typeName(p->type));
        // Comparisons need a number to compare with. The other ops carry their whole meaning in
        // their name, so a "value" beside them is refused instead of being ignored.
        if (needs == AnimParamType::Int) {
            if (!v.contains("value") || !v["value"].is_number_integer())
                return fail(owner + ": " + inQuotes(op) + " on " + inQuotes(out.param) +
                            " needs a whole-number \"value\"");
            out.value = v["value"].get<int>();
        } else if (v.contains("value")) {
            return fail(owner + ": " + inQuotes(op) + " on " + inQuotes(out.param) +
                        " takes no \"value\"");
        }
        return true;
    }
};

}  // namespace

std::shared_ptr<const AnimationController> parseAnimationController(const std::string& text,
                                                                    const std::string& file,
                                                                    std::string& error) {
    // The parser keeps only the first message, so text left from an earlier call would hide the
    // new one.
    error.clear();
    json j;
    try {
        j = json::parse(text);
    } catch (const json::parse_error& e) {
        // what() repeats the place after an id prefix: keep only the reason.
        std::string why = e.what();
        if (auto colon = why.find(": "); colon != std::string::npos) why.erase(0, colon + 2);
        error = file + ": broken JSON at " + textPosition(text, e.byte) + ": " + why;
        return nullptr;
    } catch (const json::exception& e) {
        // parse_error is itself a json::exception, so its handler has to stand first or this one
        // would catch it and lose the position.
        error = file + ": broken JSON: " + parserReason(e.what());  // a number no double holds
        return nullptr;
    }
    auto c = std::make_shared<AnimationController>();
    c->file = file;
    // The parser writes straight into *c. The caller sees the controller only after every section
    // has passed, and then only as const.
    Parser p(*c, error);
    if (!p.parse(j)) return nullptr;
    return c;
}

}  // namespace fh
