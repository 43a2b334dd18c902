#pragma once
// Store internals shared by the table code (store.cpp) and the file code
// (store_open.cpp).
#include <cstdint>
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
    struct Slot {
        int32_t i = 0;
        float f = 0.0f;
        StoreType type = StoreType::None;
        uint8_t reported = 0;  // problems already told to the reporter
        bool listed = false;   // in `changed`
        uint32_t version = 0;  // bumped on every change
        uint32_t handed = 0;   // version last handed to the disk; dirty when it differs
    };
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const noexcept {
            return std::hash<std::string_view>{}(s);
        }
    };

    Impl();

    uint32_t find(std::string_view name) const;  // kNone when absent
    uint32_t findOrAdd(std::string_view name);
    // Takes rows read from the file; `unsaved` marks them as changed, to be
    // written (rows salvaged from a file kept aside).
    void load(const std::vector<StoreEntry>& rows, bool unsaved = false);
    void markChanged(uint32_t slot);
    std::vector<store::StoreRow> snapshot();
    // Takes back rows the worker failed to write and passes on its messages.
    void pump();
    void say(const std::string& line) const;
    void reportOnce(uint32_t slot, uint8_t problem, const std::string& line);

    static constexpr uint32_t kNone = UINT32_MAX;

    // A process-wide serial rather than an address, so a Store created where
    // a destroyed one lived never matches handles that cached the old slots.
    const void* id;
    std::vector<Slot> slots;
    std::vector<std::string> names;  // parallel to slots
    std::unordered_map<std::string, uint32_t, NameHash, std::equal_to<>> index;
    std::vector<uint32_t> changed;  // dirty slots, each once
    StoreReporter report;
    std::string path;
    std::unique_ptr<store::StoreSaver> saver;  // null: lives only in memory
    double sinceFlush = 0.0;
};

}  // namespace fh
