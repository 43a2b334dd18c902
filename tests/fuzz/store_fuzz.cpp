// The store opener, from any bytes as a save file: the game opens it
// (keeping a damaged file aside and salvaging its rows), reads, writes and
// saves, and the inspector reads it. Nothing may crash, hang or leak.
//
// An input may carry a side file after the marker "\nFHSIDE-wal\n" or
// "\nFHSIDE-journal\n": the log or journal a kill leaves beside a save.
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/store.h"
#include "tests/fuzz/fuzz_target.h"

namespace {

namespace fs = std::filesystem;

const fs::path& folder() {
    static const fs::path dir = [] {
        std::string pattern = (fs::temp_directory_path() / "fourheroes-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        return fs::path(pattern);
    }();
    return dir;
}

void write(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<long>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace fh;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const fs::path path = folder() / "settings.db";
    std::error_code ec;
    std::vector<fs::path> old;
    for (const auto& e : fs::directory_iterator(folder(), ec)) old.push_back(e.path());
    for (const fs::path& p : old) fs::remove(p, ec);
    std::string_view db = input;
    for (const char* side : {"-wal", "-journal"}) {
        const std::string marker = std::string("\nFHSIDE") + side + "\n";
        if (size_t at = input.find(marker); at != std::string_view::npos) {
            db = input.substr(0, at);
            write(path.string() + side, input.substr(at + marker.size()));
            break;
        }
    }
    write(path, db);

    std::vector<StoreEntry> seen;
    std::vector<std::string> problems;
    std::string error;
    readStoreFile(path.string(), seen, problems, error);
    {
        auto store = Store::open(path.string(), [](const std::string&) {});
        store->getInt("B1b");
        store->getFloat("Coin");
        for (const StoreEntry& e : store->entries()) store->typeOf(e.key);
        store->setInt("B1b", 2);
        store->setFloat("Coin", 100);
        store->flushNow();
    }
    readStoreFile(path.string(), seen, problems, error);
    return 0;
}
