#pragma once
// Content problems are reported once each: a missing region drawn every
// frame must not flood the log.
#include <functional>
#include <string>
#include <unordered_set>

namespace fh {

class ReportOnce {
public:
    explicit ReportOnce(std::function<void(const std::string&)> sink);
    // Reports `message` the first time `key` is seen.
    void operator()(const std::string& key, const std::string& message);

private:
    std::function<void(const std::string&)> sink_;
    std::unordered_set<std::string> seen_;
};

}  // namespace fh
