#pragma once
// The debug log: the game's fixed diagnostic lines ("Goood", "trrrrrrue").
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fh {

class DebugLog {
public:
    using Sink = std::function<void(std::string_view)>;

    void write(std::string_view line);
    // Sinks receive every line, in order. Returns an id for removeSink.
    int addSink(Sink sink);
    void removeSink(int id);

private:
    std::vector<std::pair<int, Sink>> sinks_;
    int nextId_ = 1;
};

// Writes lines to standard error (or another writer), folding a run of the
// same line into the line and one count line, so a line logged every frame
// does not flood the console.
class CollapsingStderrSink {
public:
    using Writer = std::function<void(const std::string&)>;
    CollapsingStderrSink();
    explicit CollapsingStderrSink(Writer writer) : writer_(std::move(writer)) {}
    ~CollapsingStderrSink();
    void operator()(std::string_view line);
    void flush();

private:
    Writer writer_;
    std::string last_;
    long repeats_ = 0;
};

}  // namespace fh
