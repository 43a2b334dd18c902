#pragma once
// Store internals shared by the table code (store.cpp) and the file code
// (store_open.cpp).
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/store/store.h"
#include "platform/store/store_saver.h"

namespace fh {

struct Store::Impl {
    using Slot = store::Slot;
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const noexcept {
            return std::hash<std::string_view>{}(s);
        }
    };

    uint32_t find(std::string_view name) const;  // kNone when absent
    uint32_t findOrAdd(std::string_view name);
    // Takes rows read from the file; `unsaved` marks them as changed, to be
    // written (rows salvaged from a file kept aside).
    void load(const std::vector<StoreEntry>& rows, bool unsaved = false);
    void markChanged(uint32_t slot);
    // Fills `outbox` with the slots changed since they were last handed on.
    void snapshot();
    // Takes back rows the worker failed to write and passes on its messages.
    void pump();
    void say(const std::string& line) const;
    void reportOnce(uint32_t slot, uint8_t problem, const std::string& line);

    static constexpr uint32_t kNone = UINT32_MAX;

    // Deques, so handles may point at a slot, and rows handed to the worker
    // at a name, while keys are added.
    std::deque<Slot> slots;
    std::deque<std::string> names;  // parallel to slots
    std::unordered_map<std::string, uint32_t, NameHash, std::equal_to<>> index;
    std::vector<uint32_t> changed;        // dirty slots, each once
    std::vector<store::StoreRow> outbox;  // the snapshot, reused
    StoreReporter report;
    std::string path;
    std::unique_ptr<store::StoreSaver> saver;  // null: lives only in memory
    double sinceFlush = 0.0;
    StoreOpenNote openNote = StoreOpenNote::None;
};

}  // namespace fh
