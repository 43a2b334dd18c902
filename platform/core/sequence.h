#pragma once
// A timed sequence: steps that run in order, with waits of scaled seconds or
// of one frame between them. Built with a small fluent builder:
//
//   run(Sequence().then([this] { pepe = 2; }).wait(6).then([this] { load(); }));
//
// Steps up to the first wait run at once, when the sequence is started.
#include <functional>
#include <vector>

namespace fh {

class Sequence {
public:
    struct Step {
        enum class Kind { Then, Wait, NextFrame, Until } kind;
        std::function<void()> action;
        std::function<bool()> condition;
        double seconds = 0;
    };

    Sequence& then(std::function<void()> action) {
        steps_.push_back({Step::Kind::Then, std::move(action), {}, 0});
        return *this;
    }
    // Waits this many seconds of scaled time (stands still while paused).
    Sequence& wait(double seconds) {
        steps_.push_back({Step::Kind::Wait, {}, {}, seconds});
        return *this;
    }
    Sequence& nextFrame() {
        steps_.push_back({Step::Kind::NextFrame, {}, {}, 0});
        return *this;
    }
    // Checks the condition once per frame, continuing when it holds.
    Sequence& until(std::function<bool()> condition) {
        steps_.push_back({Step::Kind::Until, {}, std::move(condition), 0});
        return *this;
    }

    const std::vector<Step>& steps() const { return steps_; }

private:
    std::vector<Step> steps_;
};

}  // namespace fh
