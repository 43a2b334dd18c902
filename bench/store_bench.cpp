// One frame's worth of store writes through handles, against the bare map
// the settings would otherwise live in.
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/store/store.h"

namespace {

// Three suffixes times 26 numbers give 78 keys, B1b to B26v, and the three Nwdi keys bring it to
// 81.
std::vector<std::string> intKeys() {
    std::vector<std::string> keys;
    for (const char* suffix : {"b", "t", "v"}) {
        for (int n = 1; n <= 26; ++n) keys.push_back("B" + std::to_string(n) + suffix);
    }
    for (int n = 1; n <= 3; ++n) keys.push_back("Nwdi" + std::to_string(n));
    return keys;  // 81
}

std::vector<std::string> floatKeys() {
    return {"NjmNum",    "Mharb",   "Nija",     "NijaPlse", "Bnt",    "NijaB",    "NijaPlseB",
            "BntB",      "Starte3", "Coin",     "MhStrong", "Quaa",   "NiStrong", "NQuaa",
            "NiPStrong", "NPQuaa",  "BnStrong", "BQuaa",    "Gtrh1",  "Dm1",      "Shafe1",
            "Dria1",     "Mot2",    "Tru",      "CnsCoin1", "Cnz",    "NumEnmy",  "True",
            "Mn",        "Sens",    "pepe",     "a1",       "Enemys", "Njm",      "VEctorNum",
            "fa",        "fa2"};  // 37
}

// Builds the keys from their names once, before the timed loops, so that cost stays out of the
// results.
struct Handles {
    std::vector<fh::StoreKey> ints;
    std::vector<fh::StoreKey> floats;
    Handles() {
        for (const std::string& k : intKeys()) ints.emplace_back(k);
        for (const std::string& k : floatKeys()) floats.emplace_back(k);
    }
};

// Each value depends only on base and the key's position: with base 1 the third int gets 3 and the
// third float 2.0. Calling it again with the same base therefore repeats the same values.
void writeFrame(fh::Store& store, Handles& h, int32_t base) {
    for (size_t n = 0; n < h.ints.size(); ++n) {
        store.setInt(h.ints[n], base + static_cast<int32_t>(n));
    }
    for (size_t n = 0; n < h.floats.size(); ++n) {
        store.setFloat(h.floats[n], static_cast<float>(base) + 0.5f * static_cast<float>(n));
    }
    // The tick is part of the timed work, one for each round of writes.
    store.tick(1.0 / 60.0);
}

void BM_StoreTick_Unchanged(benchmark::State& state) {
    fh::Store store;
    Handles h;
    // Stores the same values as the loop below, so no timed write changes anything.
    writeFrame(store, h, 1);  // resolves the handles
    for (auto _ : state) {
        writeFrame(store, h, 1);
        benchmark::ClobberMemory();
    }
    // 118 is 81 int keys plus 37 float keys; update it here and in the other two benchmarks when a
    // key list changes.
    state.SetItemsProcessed(state.iterations() * 118);
}
BENCHMARK(BM_StoreTick_Unchanged);

void BM_StoreTick_Changed(benchmark::State& state) {
    fh::Store store;
    Handles h;
    writeFrame(store, h, 0);
    int32_t base = 0;
    for (auto _ : state) {
        // base goes up before each pass, starting at 1 after the warm-up with 0, so each int is
        // one higher than in the pass before.
        writeFrame(store, h, ++base);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 118);
}
BENCHMARK(BM_StoreTick_Changed);

// Writes the values that writeFrame gives for base 1, but looks up each key by its string. The
// maps start empty, so the first pass inserts and later ones overwrite.
void BM_BareMapTick(benchmark::State& state) {
    const std::vector<std::string> ik = intKeys();
    const std::vector<std::string> fk = floatKeys();
    std::unordered_map<std::string, int32_t> ints;
    std::unordered_map<std::string, float> floats;
    for (auto _ : state) {
        for (size_t n = 0; n < ik.size(); ++n) ints[ik[n]] = 1 + static_cast<int32_t>(n);
        for (size_t n = 0; n < fk.size(); ++n) floats[fk[n]] = 1.0f + 0.5f * static_cast<float>(n);
        // Makes the compiler treat memory as read and changed, so the repeated writes can't be
        // optimized away.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 118);
}
BENCHMARK(BM_BareMapTick);

}  // namespace
