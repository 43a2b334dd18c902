#pragma once
// Store tests: the lines a store reports (a refused write, a file it could
// not read) kept in order, and a fresh folder for store files.
#include <string>
#include <vector>

#include "platform/store/store.h"
#include "store_temp_dir.h"

namespace fh::test {

struct Recorder {
    std::vector<std::string> lines;
    StoreReporter reporter() {
        return [this](const std::string& line) { lines.push_back(line); };
    }
};

}  // namespace fh::test
