#include "platform/core/log.h"

#include <algorithm>
#include <cstdio>

namespace fh {

void DebugLog::write(std::string_view line) {
    for (auto& [id, sink] : sinks_) sink(line);
}

int DebugLog::addSink(Sink sink) {
    sinks_.emplace_back(nextId_, std::move(sink));
    return nextId_++;
}

void DebugLog::removeSink(int id) {
    std::erase_if(sinks_, [id](const auto& s) { return s.first == id; });
}

CollapsingStderrSink::~CollapsingStderrSink() {
    flush();
}

void CollapsingStderrSink::operator()(std::string_view line) {
    if (repeats_ > 0 && line == last_) {
        ++repeats_;
        return;
    }
    flush();
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    last_.assign(line);
    repeats_ = 1;
}

void CollapsingStderrSink::flush() {
    if (repeats_ > 1)
        std::fprintf(stderr, "%s (repeated %ld more times)\n", last_.c_str(), repeats_ - 1);
    repeats_ = 0;
}

}  // namespace fh
