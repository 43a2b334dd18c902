/*
 * Passes a message to the sink only if its key is new; the key alone decides, so a different
 * message under a known key is dropped.
 */
#include "platform/sdl/render/report_once.h"

#include <cstdio>

namespace fh {

ReportOnce::ReportOnce(std::function<void(const std::string&)> sink) : sink_(std::move(sink)) {
    if (!sink_)
        sink_ = [](const std::string& m) { std::fprintf(stderr, "fourheroes: %s\n", m.c_str()); };
}

void ReportOnce::operator()(const std::string& key, const std::string& message) {
    if (seen_.insert(key).second) sink_(message);
}

}  // namespace fh
