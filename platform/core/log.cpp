/*
 * Hands each log line to the sinks in the order they were added. The folding sink prints a line at
 * once and counts the equal ones that follow.
 */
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

CollapsingStderrSink::CollapsingStderrSink()
    : writer_([](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }) {}

CollapsingStderrSink::~CollapsingStderrSink() {
    flush();
}

void CollapsingStderrSink::operator()(std::string_view line) {
    // Without the count test, an empty first line would equal the initial last_ and never be
    // printed.
    if (repeats_ > 0 && line == last_) {
        ++repeats_;
        return;
    }
    flush();
    last_.assign(line);
    writer_(last_);
    repeats_ = 1;
}

void CollapsingStderrSink::flush() {
    // The first copy is already out, so five equal lines end in "repeated 4 more times".
    if (repeats_ > 1)
        writer_("  (\"" + last_ + "\" repeated " + std::to_string(repeats_ - 1) + " more times)");
    repeats_ = 0;
}

}  // namespace fh
