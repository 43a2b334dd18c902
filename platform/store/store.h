#pragma once
// The stored settings: ints and floats under text keys, the game's only save.
//
// Reads and writes go to an in-memory table; the frame thread never touches
// the disk. Changed keys are written to SQLite in one transaction by a worker
// thread (flushAsync) or, on quit and background, synchronously after the
// worker has drained (flushNow). Components hold StoreKey handles so a write
// of an unchanged value costs two compares.
#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fh {

enum class StoreType : uint8_t { None, Int, Float };

namespace store {
// One key's value in the in-memory table. Slots never move once made, so a
// resolved StoreKey reaches its value through a plain pointer.
struct Slot {
    int32_t i = 0;
    float f = 0.0f;
    StoreType type = StoreType::None;
    uint8_t reported = 0;  // problems already told to the reporter
    bool listed = false;   // in the list of changed slots
    uint32_t version = 0;  // bumped on every change
    uint32_t handed = 0;   // version last handed to the disk; dirty when it differs
};
}  // namespace store

// A key name resolved to a slot once, then reused on every read and write.
// Safe to keep as a member: it re-resolves if used with another Store.
class StoreKey {
public:
    explicit StoreKey(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

private:
    friend class Store;
    std::string name_;
    // The store's serial and the slot's type as last resolved, in one word,
    // so the inline paths check both with one compare: a handle of another
    // (or a destroyed) store, or of a key with no type yet, never matches.
    mutable uintptr_t tag_ = 0;
    mutable store::Slot* slot_ = nullptr;
    mutable uint32_t index_ = 0;
};

struct StoreEntry {
    std::string key;
    StoreType type = StoreType::None;
    int32_t i = 0;
    float f = 0.0f;
};

// Receives one line per problem worth telling a player or support
// (corrupt file kept aside, write failed, type clash).
using StoreReporter = std::function<void(const std::string&)>;

// What opening the file came to, for the one notice a player sees about it
// (the reporter's lines go to a log no player reads): a damaged file was
// kept aside and the game goes on with the rows it could read, or nothing
// of this run will be saved.
enum class StoreOpenNote : uint8_t { None, DamagedKeptAside, NotSaving };

class Store {
public:
    // An empty store that never touches the disk (unit tests).
    Store();
    // The same, with a reporter for type clashes.
    explicit Store(StoreReporter report);
    ~Store();  // waits for the worker and flushes what is unsaved
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // Opens (or creates) the SQLite file at path. A file that cannot be read
    // as a store is renamed aside (never deleted or overwritten), reported,
    // and a fresh store is started at path. Never throws; returns a store
    // that at worst lives only in memory (reported).
    static std::unique_ptr<Store> open(const std::string& path, StoreReporter report);

    int32_t getInt(const StoreKey& key) const;
    float getFloat(const StoreKey& key) const;
    void setInt(const StoreKey& key, int32_t value);
    void setFloat(const StoreKey& key, float value);

    // Convenience for tools and the scenario runner (resolves the name each call).
    int32_t getInt(std::string_view key) const;
    float getFloat(std::string_view key) const;
    void setInt(std::string_view key, int32_t value);
    void setFloat(std::string_view key, float value);
    StoreType typeOf(std::string_view key) const;

    bool hasUnsaved() const;
    // Hands a snapshot of the changed keys to the worker; returns at once.
    void flushAsync();
    // Waits for the worker, then writes whatever is still unsaved; returns
    // when it is on disk. Used on quit and when the app goes to background.
    void flushNow();
    // Called every frame with unscaled seconds elapsed; starts a flushAsync
    // at most about once a second while there are unsaved changes.
    void tick(double unscaledSeconds);

    // All keys that hold a value, sorted by key.
    std::vector<StoreEntry> entries() const;
    const std::string& path() const;

    // The notice owed to the player since the file was opened; None once
    // dismissed (the player has read it) and for a store made without a file.
    StoreOpenNote openNote() const;
    void dismissOpenNote();

    // Shortest decimal text that reads back to the same float ("0.1", "100").
    static std::string floatText(float v);

private:
    struct Impl;
    static constexpr uintptr_t kTypeBits = 3;
    // A process-wide serial (shifted past the type bits) rather than an
    // address, so a Store created where a destroyed one lived never matches
    // handles that cached the old slots.
    const uintptr_t serial_;
    std::unique_ptr<Impl> impl_;
    uintptr_t tagOf(StoreType t) const { return serial_ | static_cast<uintptr_t>(t); }
    // What the inline paths leave: resolving, type changes, clashes and
    // changed values. They refresh the handle's tag.
    int32_t getIntSlow(const StoreKey& key) const;
    float getFloatSlow(const StoreKey& key) const;
    void setIntSlow(const StoreKey& key, int32_t value);
    void setFloatSlow(const StoreKey& key, float value);
    uint32_t resolve(const StoreKey& key) const;
    void retag(const StoreKey& key) const;
    uint32_t slotFor(std::string_view key) const;
    int32_t readInt(uint32_t slot) const;
    float readFloat(uint32_t slot) const;
    void writeInt(uint32_t slot, int32_t value);
    void writeFloat(uint32_t slot, float value);
};

// What nearly every call of a frame tick is, a read or an unchanged write
// through a resolved handle, is one compare of the tag and one of the value.
inline int32_t Store::getInt(const StoreKey& key) const {
    if (key.tag_ == tagOf(StoreType::Int)) return key.slot_->i;
    return getIntSlow(key);
}

inline float Store::getFloat(const StoreKey& key) const {
    if (key.tag_ == tagOf(StoreType::Float)) return key.slot_->f;
    return getFloatSlow(key);
}

inline void Store::setInt(const StoreKey& key, int32_t value) {
    if (key.tag_ == tagOf(StoreType::Int) && key.slot_->i == value) return;
    setIntSlow(key, value);
}

inline void Store::setFloat(const StoreKey& key, float value) {
    // Bits rather than ==, so -0 replacing 0 is a change; a stored value is
    // never NaN, so a NaN write always reaches the slow path that refuses it.
    if (key.tag_ == tagOf(StoreType::Float) &&
        std::bit_cast<uint32_t>(key.slot_->f) == std::bit_cast<uint32_t>(value))
        return;
    setFloatSlow(key, value);
}

// Read-only access for `fourheroes store dump|get`: returns false and sets
// error when the file cannot be read as a store. Never creates or changes
// the file. `problems` names the rows that could not be read (and, first,
// the damage when the file is damaged and only some rows could be read).
bool readStoreFile(const std::string& path, std::vector<StoreEntry>& out,
                   std::vector<std::string>& problems, std::string& error);
bool readStoreFile(const std::string& path, std::vector<StoreEntry>& out, std::string& error);

}  // namespace fh
