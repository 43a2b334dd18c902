#pragma once
// An animation controller file (content/animations/NAME.json, format in
// content/animations/README.md), parsed and checked. Names are resolved to
// indices once here so the per-frame work never searches by state or clip.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fh {

enum class AnimParamType { Bool, Int, Trigger };

struct AnimParam {
    std::string name;
    AnimParamType type = AnimParamType::Int;
    int defaultValue = 0;  // bools and triggers as 0/1
};

struct AnimEvent {
    int frame = 0;
    std::string op;
    bool hasArg = false;
    float arg = 0;
};

struct AnimClip {
    std::string name;
    std::vector<std::string> frames;  // atlas region names
    float fps = 12;
    bool loop = true;
    std::vector<AnimEvent> events;  // by frame; file order within a frame

    double duration() const { return frames.size() / static_cast<double>(fps); }
};

struct AnimState {
    std::string name;
    int clip = 0;
    float speed = 1;
    std::vector<int> transitions;  // indices into the controller's list, file order
};

enum class AnimCondOp { Equals, NotEquals, Greater, Less, True, False, Trigger };

struct AnimCondition {
    std::string param;
    AnimCondOp op = AnimCondOp::Equals;
    int value = 0;
};

struct AnimTransition {
    int from = -1;  // -1: any state
    int to = 0;
    std::vector<AnimCondition> conditions;
    std::optional<float> exitTime;  // fraction of the current clip played
    bool canRetrigger = false;
};

struct AnimationController {
    std::string file;  // as named in messages
    std::vector<AnimParam> params;
    std::vector<AnimClip> clips;
    std::vector<AnimState> states;
    int start = 0;
    std::vector<AnimTransition> transitions;
    std::vector<int> anyTransitions;  // from "any", file order
};

// Null with `error` set ("FILE: what is wrong, naming the bad name").
std::shared_ptr<const AnimationController> parseAnimationController(const std::string& text,
                                                                    const std::string& file,
                                                                    std::string& error);

}  // namespace fh
