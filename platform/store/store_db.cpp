#include "platform/store/store_db.h"

#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <utility>

namespace fh::store {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings("
    "key TEXT PRIMARY KEY, "
    "type TEXT NOT NULL CHECK(type IN ('int','float')), "
    "value NOT NULL)";

// "excluded" is the row that could not be inserted because its key exists, so type and value are
// replaced together. write() binds the three parameters by number.
constexpr const char* kUpsert =
    "INSERT INTO settings(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";

// Codes that mean the bytes are not a usable database, as opposed to the
// file being out of reach for now (permissions, locks, I/O).
bool isDamage(int rc) {
    // Extended codes keep the primary code in the low byte: SQLITE_CORRUPT_INDEX is 779, and 779 &
    // 0xff is 11, SQLITE_CORRUPT.
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

OpenResult fromError(sqlite3* db, int rc) {
    OpenResult r;
    r.status = isDamage(rc) ? OpenStatus::Broken : OpenStatus::Failed;
    // The text is copied into the result, as SQLite's own buffer does not outlast later calls or
    // the closing of the connection.
    r.reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return r;
}

OpenResult broken(std::string reason) {
    return {OpenStatus::Broken, std::move(reason)};
}

// Owns a prepared statement for one scope. Callers test prepared() before stepping; after a failed
// prepare the pointer is null, which sqlite3_finalize accepts.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        rc_ = sqlite3_prepare_v2(db, sql, -1, &st_, nullptr);
    }
    ~Statement() { sqlite3_finalize(st_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    int prepared() const { return rc_; }
    sqlite3_stmt* get() const { return st_; }

private:
    sqlite3_stmt* st_ = nullptr;
    int rc_ = SQLITE_OK;
};

std::string columnText(sqlite3_stmt* st, int col) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
    // The byte count is asked for after the text, so it is the length of the UTF-8 form. A NULL
    // column gives an empty string.
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(st, col))) : "";
}

OpenResult quickCheck(sqlite3* db) {
    Statement st(db, "PRAGMA quick_check");
    if (st.prepared() != SQLITE_OK) return fromError(db, st.prepared());
    const int rc = sqlite3_step(st.get());
    if (rc != SQLITE_ROW) return fromError(db, rc);
    std::string verdict = columnText(st.get(), 0);
    if (verdict != "ok") {
        for (char& c : verdict)
            if (c == '\n') c = ' ';
        return broken("integrity check failed: " + verdict);
    }
    return {OpenStatus::Ok, {}};
}

bool equalsNoCase(const std::string& a, const char* b) {
    return sqlite3_stricmp(a.c_str(), b) == 0;
}

// The settings table must have our columns; if it does not exist yet the
// database must be empty, or the file belongs to something else.
OpenResult checkSchema(sqlite3* db, bool& hasTable) {
    hasTable = false;
    int objects = 0;
    {
        // Each row is 1 for the settings table and 0 for another object, so one pass both finds
        // the table and counts what is there.
        Statement st(db, "SELECT name = 'settings' AND type = 'table' FROM sqlite_schema");
        if (st.prepared() != SQLITE_OK) return fromError(db, st.prepared());
        int rc;
        while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
            ++objects;
            if (sqlite3_column_int(st.get(), 0) != 0) hasTable = true;
        }
        if (rc != SQLITE_DONE) return fromError(db, rc);
    }
    if (!hasTable) {
        if (objects > 0) return broken("it holds other tables but no settings table");
        return {OpenStatus::Ok, {}};
    }
    Statement st(db, "SELECT name, type, pk FROM pragma_table_info('settings') ORDER BY cid");
    if (st.prepared() != SQLITE_OK) return fromError(db, st.prepared());
    const char* const expected[] = {"key", "type", "value"};
    int column = 0;
    bool shapeOk = true;
    int rc;
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
        // Leaving here keeps rc at SQLITE_ROW, which is why the test after the loop lets that code
        // through and the shape test decides.
        if (column >= 3) {
            shapeOk = false;
            break;
        }
        const std::string name = columnText(st.get(), 0);
        const std::string declared = columnText(st.get(), 1);
        const bool isKey = column == 0;
        // pk is 0 for a column outside the primary key, so key must be the whole primary key by
        // itself. The declared type of value is not compared, as kCreateTable gives it none.
        if (name != expected[column] || (sqlite3_column_int(st.get(), 2) != 0) != isKey ||
            (column < 2 && !equalsNoCase(declared, "TEXT"))) {
            shapeOk = false;
        }
        ++column;
    }
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) return fromError(db, rc);
    if (!shapeOk || column != 3) return broken("its settings table has unexpected columns");
    return {OpenStatus::Ok, {}};
}

// Turns one row into an entry, or says why it cannot be used.
bool parseRow(sqlite3_stmt* st, StoreEntry& e, std::string& why) {
    // SQLite permits NULL in a text primary key, and a blob can be stored there too, so the column
    // type has to be checked.
    if (sqlite3_column_type(st, 0) != SQLITE_TEXT) {
        why = "a row without a text key";
        return false;
    }
    e.key = columnText(st, 0);
    const std::string type = columnText(st, 1);
    // Read before the value is fetched, because a fetch that converts the column makes its
    // reported type undefined.
    const int valueType = sqlite3_column_type(st, 2);
    if (type == "int") {
        const sqlite3_int64 v = sqlite3_column_int64(st, 2);
        // Compared as 64 bits before narrowing: 2147483648 is refused here instead of wrapping to
        // a negative number.
        if (valueType != SQLITE_INTEGER || v < std::numeric_limits<int32_t>::min() ||
            v > std::numeric_limits<int32_t>::max()) {
            why = "key \"" + e.key + "\" is an int but its value is not a 32-bit integer";
            return false;
        }
        e.type = StoreType::Int;
        e.i = static_cast<int32_t>(v);
        return true;
    }
    if (type == "float") {
        const double d = sqlite3_column_double(st, 2);
        const auto f = static_cast<float>(d);
        // Whole numbers stored as integers are accepted. A finite double too large for a float,
        // such as 1e39, is refused, while a stored infinity is kept.
        if ((valueType != SQLITE_FLOAT && valueType != SQLITE_INTEGER) ||
            (std::isfinite(d) && !std::isfinite(f))) {
            why = "key \"" + e.key + "\" is a float but its value is not a float";
            return false;
        }
        e.type = StoreType::Float;
        e.f = f;
        return true;
    }
    why = "key \"" + e.key + "\" has unknown type \"" + type + "\"";
    return false;
}

// Rows read before an error stay in the vectors; open() and read() clear them when the status is
// not Ok.
OpenResult loadRows(sqlite3* db, std::vector<StoreEntry>& rows, std::vector<std::string>& badRows) {
    Statement st(db, "SELECT key, type, value FROM settings ORDER BY key");
    if (st.prepared() != SQLITE_OK) return fromError(db, st.prepared());
    int rc;
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
        StoreEntry e;
        std::string why;
        if (parseRow(st.get(), e, why)) {
            rows.push_back(std::move(e));
        } else {
            badRows.push_back(std::move(why));
        }
    }
    if (rc != SQLITE_DONE) return fromError(db, rc);
    return {OpenStatus::Ok, {}};
}

// One pass over rows that may end early at a page that cannot be read.
// Returns false when it did.
bool salvagePass(sqlite3* db, const char* sql, const std::string* key, std::set<int64_t>& seen,
                 std::vector<StoreEntry>& rows, std::vector<std::string>& badRows) {
    Statement st(db, sql);
    if (st.prepared() != SQLITE_OK) return false;
    if (key)
        sqlite3_bind_text(st.get(), 1, key->data(), static_cast<int>(key->size()), SQLITE_STATIC);
    int rc;
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
        if (!seen.insert(sqlite3_column_int64(st.get(), 3)).second) continue;
        StoreEntry e;
        std::string why;
        if (parseRow(st.get(), e, why)) {
            rows.push_back(std::move(e));
        } else {
            badRows.push_back(std::move(why));
        }
    }
    return rc == SQLITE_DONE;
}

// What can still be read from a damaged settings table: the table from
// both ends up to the first page that cannot be read, then every key the
// key index still lists, each row looked up on its own. Rows that cannot
// be used or read are described in badRows.
void salvageRows(sqlite3* db, std::vector<StoreEntry>& rows, std::vector<std::string>& badRows) {
    std::set<int64_t> seen;  // rowids already taken or described
    bool whole =
        salvagePass(db, "SELECT key, type, value, rowid FROM settings NOT INDEXED ORDER BY rowid",
                    nullptr, seen, rows, badRows);
    if (!whole) {
        salvagePass(db,
                    "SELECT key, type, value, rowid FROM settings NOT INDEXED "
                    "ORDER BY rowid DESC",
                    nullptr, seen, rows, badRows);
        std::vector<std::string> keys;
        {
            Statement st(db, "SELECT key FROM settings INDEXED BY sqlite_autoindex_settings_1");
            if (st.prepared() == SQLITE_OK)
                while (sqlite3_step(st.get()) == SQLITE_ROW)
                    keys.push_back(columnText(st.get(), 0));
        }
        size_t lost = 0;
        std::string names;
        for (const std::string& key : keys) {
            if (salvagePass(db, "SELECT key, type, value, rowid FROM settings WHERE key = ?1", &key,
                            seen, rows, badRows))
                continue;
            names += (lost++ ? ", \"" : "\"") + key + "\"";
        }
        badRows.push_back(lost == 0   ? "part of the table cannot be read"
                          : lost == 1 ? "the row of key " + names + " cannot be read"
                                      : "the rows of " + std::to_string(lost) +
                                            " keys cannot be read: " + names);
    }
}

OpenResult checkAndLoad(sqlite3* db, bool& hasTable, std::vector<StoreEntry>& rows,
                        std::vector<std::string>& badRows) {
    OpenResult r = quickCheck(db);
    if (r.status == OpenStatus::Ok) r = checkSchema(db, hasTable);
    if (r.status == OpenStatus::Ok && hasTable) r = loadRows(db, rows, badRows);
    if (r.status != OpenStatus::Broken) return r;
    // A damaged file that still holds our table: keep what can be read.
    rows.clear();
    badRows.clear();
    bool ours = false;
    if (checkSchema(db, ours).status == OpenStatus::Ok && ours) {
        salvageRows(db, rows, badRows);
        r.salvaged = true;
    }
    return r;
}

// Byte 18 of a database header: the format a writer must understand (1 a
// rollback journal, 2 a write-ahead log). A larger number makes SQLite
// open the file read-only.
int headerWriteVersion(const std::string& path) {
    char header[20];
    std::ifstream in(path, std::ios::binary);
    if (!in.read(header, sizeof header)) return 0;
    if (std::memcmp(header, "SQLite format 3", 16) != 0) return 0;
    return static_cast<unsigned char>(header[18]);
}

// The file and the folder it is in may both be written (SQLite keeps its
// side files beside the database).
bool canWrite(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    return access(path.c_str(), W_OK) == 0 &&
           access(parent.empty() ? "." : parent.c_str(), W_OK) == 0;
}

// Opens path with the given flags and loads (or salvages) its rows.
OpenResult readWith(const std::string& path, int flags, std::vector<StoreEntry>& rows,
                    std::vector<std::string>& badRows) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    OpenResult r;
    if (rc != SQLITE_OK) {
        r = {OpenStatus::Failed, db ? sqlite3_errmsg(db) : "out of memory"};
    } else {
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, 3000);
        bool hasTable = false;
        r = checkAndLoad(db, hasTable, rows, badRows);
    }
    if (db) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(db);
    if (r.status == OpenStatus::Failed || (r.status == OpenStatus::Broken && !r.salvaged)) {
        rows.clear();
        badRows.clear();
    }
    return r;
}

// Reads a copy of the file and of its side files, made in a private
// folder, where SQLite may roll back or replay them as it needs to.
OpenResult readCopy(const std::string& path, std::vector<StoreEntry>& rows,
                    std::vector<std::string>& badRows) {
    std::error_code ec;
    std::string dir = (fs::temp_directory_path(ec) / "fourheroes-store-XXXXXX").string();
    if (ec || !mkdtemp(dir.data()))
        return {OpenStatus::Failed, "cannot make a folder to read a copy"};
    const std::string copy = (fs::path(dir) / "settings.db").string();
    OpenResult r{OpenStatus::Failed, "cannot copy the file to read it"};
    bool copied = fs::copy_file(path, copy, ec) && !ec;
    for (const char* side : {"-wal", "-journal"})
        if (copied && fs::exists(path + side, ec))
            copied = fs::copy_file(path + side, copy + side, ec);
    if (copied) r = readWith(copy, SQLITE_OPEN_READWRITE, rows, badRows);
    fs::remove_all(dir, ec);
    return r;
}

int exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// Runs a prepared statement that returns no rows; SQLITE_OK when it did.
int stepOnce(sqlite3_stmt* st) {
    int rc = sqlite3_step(st);
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
    sqlite3_reset(st);
    return rc;
}

}  // namespace

StoreDb::~StoreDb() {
    close();
}

StoreDb::StoreDb(StoreDb&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)),
      begin_(std::exchange(other.begin_, nullptr)),
      upsert_(std::exchange(other.upsert_, nullptr)),
      commit_(std::exchange(other.commit_, nullptr)) {}

StoreDb& StoreDb::operator=(StoreDb&& other) noexcept {
    if (this != &other) {
        close();
        db_ = std::exchange(other.db_, nullptr);
        begin_ = std::exchange(other.begin_, nullptr);
        upsert_ = std::exchange(other.upsert_, nullptr);
        commit_ = std::exchange(other.commit_, nullptr);
    }
    return *this;
}

void StoreDb::close() {
    for (sqlite3_stmt** st : {&begin_, &upsert_, &commit_}) {
        sqlite3_finalize(*st);
        *st = nullptr;
    }
    sqlite3_close(db_);
    db_ = nullptr;
}

OpenResult StoreDb::open(const std::string& path, StoreDb& out, std::vector<StoreEntry>& rows,
                         std::vector<std::string>& badRows) {
    std::error_code ec;
    if (fs::exists(path, ec) && !canWrite(path)) {
        // Nothing may change here, not even SQLite's side files: show what
        // the file holds and save nothing.
        OpenResult r = read(path, rows, badRows);
        if (r.status == OpenStatus::Ok)
            r = {OpenStatus::ReadOnly, "the file or its folder is read-only"};
        return r;
    }
    StoreDb h;
    const int rc =
        sqlite3_open_v2(path.c_str(), &h.db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK)
        return {OpenStatus::Failed, h.db_ ? sqlite3_errmsg(h.db_) : "out of memory"};
    sqlite3_extended_result_codes(h.db_, 1);
    sqlite3_busy_timeout(h.db_, 3000);

    bool hasTable = false;
    OpenResult r = checkAndLoad(h.db_, hasTable, rows, badRows);
    if (r.status != OpenStatus::Ok) {
        // Closing would otherwise checkpoint a leftover WAL into the file we
        // are about to keep aside as found.
        sqlite3_db_config(h.db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        if (!r.salvaged) {
            rows.clear();
            badRows.clear();
        }
        return r;
    }
    if (sqlite3_db_readonly(h.db_, "main") == 1) {
        sqlite3_db_config(h.db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // Readable but never writable again by this game: its rows move on.
        if (const int version = headerWriteVersion(path); version > 2)
            return {OpenStatus::Broken,
                    "it claims a newer file format (write version " + std::to_string(version) +
                        ") than this game writes",
                    true};
        return {OpenStatus::ReadOnly, "the file is read-only"};
    }

    // Only now that the file is known to be ours may it be changed.
    int step = exec(h.db_, "PRAGMA journal_mode=WAL");
    if (step == SQLITE_OK) step = exec(h.db_, "PRAGMA synchronous=FULL");
    if (step == SQLITE_OK && !hasTable) step = exec(h.db_, kCreateTable);
    const std::pair<const char*, sqlite3_stmt**> statements[] = {
        {"BEGIN IMMEDIATE", &h.begin_}, {kUpsert, &h.upsert_}, {"COMMIT", &h.commit_}};
    for (const auto& [sql, st] : statements) {
        if (step == SQLITE_OK)
            step = sqlite3_prepare_v3(h.db_, sql, -1, SQLITE_PREPARE_PERSISTENT, st, nullptr);
    }
    if (step != SQLITE_OK) return fromError(h.db_, step);
    out = std::move(h);
    return {OpenStatus::Ok, {}};
}

OpenResult StoreDb::read(const std::string& path, std::vector<StoreEntry>& rows,
                         std::vector<std::string>& badRows) {
    OpenResult r = readWith(path, SQLITE_OPEN_READONLY, rows, badRows);
    if (r.status != OpenStatus::Failed) return r;
    // A journal left by a kill that must be rolled back, or a log whose
    // index cannot be made in a folder we may not write.
    OpenResult fromCopy = readCopy(path, rows, badRows);
    return fromCopy.status == OpenStatus::Failed ? r : fromCopy;
}

bool StoreDb::write(const std::vector<StoreRow>& rows, std::string& error) {
    if (!upsert_) {
        error = "the store is not open for writing";
        return false;
    }
    int rc = stepOnce(begin_);
    for (size_t n = 0; rc == SQLITE_OK && n < rows.size(); ++n) {
        const StoreRow& row = rows[n];
        sqlite3_bind_text(upsert_, 1, row.key->data(), static_cast<int>(row.key->size()),
                          SQLITE_STATIC);
        if (row.type == StoreType::Int) {
            sqlite3_bind_text(upsert_, 2, "int", 3, SQLITE_STATIC);
            sqlite3_bind_int(upsert_, 3, row.i);
        } else {
            sqlite3_bind_text(upsert_, 2, "float", 5, SQLITE_STATIC);
            sqlite3_bind_double(upsert_, 3, static_cast<double>(row.f));
        }
        rc = stepOnce(upsert_);
    }
    if (rc == SQLITE_OK) rc = stepOnce(commit_);
    sqlite3_clear_bindings(upsert_);
    if (rc == SQLITE_OK) return true;
    error = sqlite3_errmsg(db_);
    if (!sqlite3_get_autocommit(db_)) exec(db_, "ROLLBACK");
    return false;
}

}  // namespace fh::store
