#pragma once
// The SQLite side of the store: checking a file, loading its rows and writing
// changed keys in one transaction. Knows nothing about slots or threads.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/store/store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace fh::store {

// One key as handed to the disk; slot and version let a failed write be
// matched back to the in-memory table. The key is the store's own copy of
// the name, which never moves or changes while the store lives.
struct StoreRow {
    uint32_t slot = 0;
    uint32_t version = 0;
    const std::string* key = nullptr;
    StoreType type = StoreType::None;
    int32_t i = 0;
    float f = 0.0f;
};

enum class OpenStatus {
    Ok,        // a usable store (possibly fresh and empty)
    ReadOnly,  // rows loaded, but the file or its folder cannot be written
    Broken,    // not a usable store (damaged, or a newer format); left as found
    Failed,    // could not get at the file at all (permissions, locks, ...)
};

struct OpenResult {
    OpenStatus status = OpenStatus::Failed;
    std::string reason;
    // Broken: the file holds a settings table, and `rows` has every row
    // that could still be read from it (the others are in badRows).
    bool salvaged = false;
};

class StoreDb {
public:
    StoreDb() = default;
    ~StoreDb();
    StoreDb(StoreDb&& other) noexcept;
    StoreDb& operator=(StoreDb&& other) noexcept;
    StoreDb(const StoreDb&) = delete;
    StoreDb& operator=(const StoreDb&) = delete;

    // Opens path for writing, creating it if missing, and loads its rows.
    // Rows that cannot be used are skipped and described in badRows. A file
    // in a folder that cannot be written is read as by read() (ReadOnly).
    static OpenResult open(const std::string& path, StoreDb& out, std::vector<StoreEntry>& rows,
                           std::vector<std::string>& badRows);
    // Loads the rows of an existing file without writing to it or beside
    // it. What a direct read cannot get at (a leftover journal to roll back,
    // a log without its index in a folder that cannot be written) is read
    // from a private copy, so this sees what open() would.
    static OpenResult read(const std::string& path, std::vector<StoreEntry>& rows,
                           std::vector<std::string>& badRows);

    bool isOpen() const { return db_ != nullptr; }
    // Writes all rows in one transaction; on failure nothing is written.
    bool write(const std::vector<StoreRow>& rows, std::string& error);

private:
    void close();
    sqlite3* db_ = nullptr;
    // Prepared once: each write would otherwise parse its BEGIN and COMMIT.
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
};

}  // namespace fh::store
