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

// Writes lines to standard error, folding a run of the same line into one
// line with a count, so a line logged every frame does not flood the console.
class CollapsingStderrSink {
public:
    ~CollapsingStderrSink();
    void operator()(std::string_view line);
    void flush();

private:
    std::string last_;
    long repeats_ = 0;
};

}  // namespace fh
