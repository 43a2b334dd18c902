// Writes generation after generation of keys as fast as it can, until it is
// killed; the crash test checks that what it finds on disk is never a mix.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/store/store.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: store_writer PATH\n");
        return 2;
    }
    auto store = fh::Store::open(
        argv[1], [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
    constexpr int kKeys = 40;
    std::vector<fh::StoreKey> ints;
    std::vector<fh::StoreKey> floats;
    for (int k = 0; k < kKeys; ++k) {
        ints.emplace_back("i" + std::to_string(k));
        floats.emplace_back("f" + std::to_string(k));
    }
    // Carry on from an earlier run so generations only grow across runs.
    for (int32_t g = store->getInt(ints[0]) + 1;; ++g) {
        for (int k = 0; k < kKeys; ++k) {
            store->setInt(ints[k], g);
            store->setFloat(floats[k], static_cast<float>(g) + 0.5f);
        }
        store->flushAsync();
        if (g % 7 == 0) store->flushNow();
    }
}
