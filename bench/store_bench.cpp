// The store's share of a frame, against the best a hand-written store could
// do. The traffic is a real level's: level 1 runs for a moment, and every
// key its records hold is then written back once per frame, the level
// record's cleared and done marks read first, as the records' frame ticks
// do; once a second one value changes (a coin picked up) and the store's
// once-a-second snapshot for the saver runs. The store under test is opened
// on a file, so its saver thread writes the snapshots to SQLite as in play.
//
// BM_Store_LevelFrame: the store, through resolved handles.
// BM_Store_SlotsBaseline: the same traffic on plain indexed slots with a
//   changed flag, the snapshot gathering the changed slots into a reused
//   buffer.
// BM_Store_LevelFrame's counter vs_slots is the ratio of the two, each
// iteration running one frame of each (aim: at most 2).
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "platform/store/store.h"
#include "tests/support/game_rig.h"

namespace {

constexpr int kFramesPerSecond = 60;

// The changing key's offset in frame n: it flips every second, so each
// second's first frame holds a new value and a snapshot has a row to hand on.
int32_t flip(uint64_t n) {
    return static_cast<int32_t>((n / kFramesPerSecond) & 1);
}

struct Traffic {
    std::vector<fh::StoreEntry> keys;  // key, type and the value the level holds
    std::vector<bool> reread;          // read before it is written back
    size_t changing = 0;               // the key that changes once a second
};

// The keys level 1's records hold after a second of play.
Traffic levelTraffic() {
    fh::testing::GameRig rig({FH_CONTENT_DIR, FH_GENERATED_DIR});
    std::string error;
    Traffic t;
    if (!rig.load("Levele1", error)) return t;
    for (int i = 0; i < kFramesPerSecond; ++i) rig.update();
    t.keys = rig.store().entries();
    const std::regex marks("B[0-9]+[bt]");
    for (size_t i = 0; i < t.keys.size(); ++i) {
        t.reread.push_back(std::regex_match(t.keys[i].key, marks));
        if (t.keys[i].key == "Coin") t.changing = i;
    }
    return t;
}

const Traffic& traffic() {
    static const Traffic t = levelTraffic();
    return t;
}

// One frame on the store: reads and writes through handles, then its tick.
class StoreFrame {
public:
    explicit StoreFrame(const std::string& path)
        : store_(fh::Store::open(path, [](const std::string&) {})) {
        for (const auto& e : traffic().keys) handles_.emplace_back(e.key);
    }
    void frame(uint64_t n) {
        const Traffic& t = traffic();
        int32_t sink = 0;
        for (size_t i = 0; i < t.keys.size(); ++i) {
            const fh::StoreEntry& e = t.keys[i];
            bool change = i == t.changing && n % kFramesPerSecond == 0;
            if (e.type == fh::StoreType::Int) {
                if (t.reread[i]) sink += store_->getInt(handles_[i]);
                store_->setInt(handles_[i], e.i + (change ? flip(n) : 0));
            } else {
                float v = e.f + (change ? static_cast<float>(flip(n)) : 0);
                store_->setFloat(handles_[i], v);
            }
        }
        benchmark::DoNotOptimize(sink);
        store_->tick(1.0 / kFramesPerSecond);
    }

private:
    std::unique_ptr<fh::Store> store_;
    std::vector<fh::StoreKey> handles_;
};

// The hand-written best: a slot per key, a changed flag, and the snapshot
// gathering changed slots for a saver.
class SlotsFrame {
public:
    SlotsFrame() : slots_(traffic().keys.size()) { snapshot_.reserve(slots_.size()); }
    void frame(uint64_t n) {
        const Traffic& t = traffic();
        int32_t sink = 0;
        for (size_t i = 0; i < t.keys.size(); ++i) {
            const fh::StoreEntry& e = t.keys[i];
            Slot& s = slots_[i];
            bool change = i == t.changing && n % kFramesPerSecond == 0;
            if (e.type == fh::StoreType::Int) {
                if (t.reread[i]) sink += s.i;
                int32_t v = e.i + (change ? flip(n) : 0);
                if (s.i != v) {
                    s.i = v;
                    s.changed = true;
                }
            } else {
                float v = e.f + (change ? static_cast<float>(flip(n)) : 0);
                if (s.f != v) {
                    s.f = v;
                    s.changed = true;
                }
            }
        }
        benchmark::DoNotOptimize(sink);
        if (++frames_ % kFramesPerSecond == 0) {
            snapshot_.clear();
            for (size_t i = 0; i < slots_.size(); ++i)
                if (slots_[i].changed) {
                    slots_[i].changed = false;
                    snapshot_.push_back({static_cast<uint32_t>(i), slots_[i].i, slots_[i].f});
                }
            benchmark::DoNotOptimize(snapshot_.data());
        }
    }

private:
    struct Slot {
        int32_t i = 0;
        float f = 0;
        bool changed = false;
    };
    struct Row {
        uint32_t slot;
        int32_t i;
        float f;
    };
    std::vector<Slot> slots_;
    std::vector<Row> snapshot_;
    uint64_t frames_ = 0;
};

std::string tempStorePath() {
    auto dir =
        std::filesystem::temp_directory_path() / ("fourheroes-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    return (dir / "store.db").string();
}

double timed(auto&& work) {
    auto t0 = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_Store_LevelFrame(benchmark::State& state) {
    if (traffic().keys.empty()) {
        state.SkipWithError("level 1 did not load");
        return;
    }
    std::string path = tempStorePath();
    double storeSeconds = 0, slotsSeconds = 0;
    {
        StoreFrame store(path);
        SlotsFrame slots;
        uint64_t n = 0;
        for (auto _ : state) {
            double s = timed([&] { store.frame(n); });
            slotsSeconds += timed([&] { slots.frame(n); });
            storeSeconds += s;
            state.SetIterationTime(s);
            ++n;
        }
    }
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
    state.counters["vs_slots"] = storeSeconds / slotsSeconds;
    state.counters["keys"] = static_cast<double>(traffic().keys.size());
}
BENCHMARK(BM_Store_LevelFrame)->UseManualTime();

void BM_Store_SlotsBaseline(benchmark::State& state) {
    SlotsFrame slots;
    uint64_t n = 0;
    for (auto _ : state) slots.frame(n++);
}
BENCHMARK(BM_Store_SlotsBaseline);

}  // namespace
