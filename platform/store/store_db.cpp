/*
 * Checks a SQLite file, loads its settings and writes changed rows through one prepared upsert.
 * Opening and reading share checkAndLoad, which runs the integrity check, the schema check and the
 * row load in that order and stops at the first failure. Only open() goes on to set the journal
 * mode and create the table, and it moves the connection to the caller as its last step; on an
 * earlier return the local StoreDb closes it. A row that cannot be parsed does not fail the load
 * but adds a reason to badRows.
 */
#include "platform/store/store_db.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <utility>

namespace fh::store {
namespace {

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
    // A sound database yields the single row "ok"; otherwise the first row describes a problem,
    // and that one goes into the reason.
    const std::string verdict = columnText(st.get(), 0);
    if (verdict != "ok") return broken("integrity check failed: " + verdict);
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

OpenResult checkAndLoad(sqlite3* db, bool& hasTable, std::vector<StoreEntry>& rows,
                        std::vector<std::string>& badRows) {
    OpenResult r = quickCheck(db);
    if (r.status == OpenStatus::Ok) r = checkSchema(db, hasTable);
    if (r.status == OpenStatus::Ok && hasTable) r = loadRows(db, rows, badRows);
    return r;
}

int exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

}  // namespace

StoreDb::~StoreDb() {
    close();
}

StoreDb::StoreDb(StoreDb&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), upsert_(std::exchange(other.upsert_, nullptr)) {}

StoreDb& StoreDb::operator=(StoreDb&& other) noexcept {
    if (this != &other) {
        close();
        db_ = std::exchange(other.db_, nullptr);
        upsert_ = std::exchange(other.upsert_, nullptr);
    }
    return *this;
}

void StoreDb::close() {
    // The statement goes first, since sqlite3_close refuses a connection that still has one. Both
    // calls accept null, so closing an empty or moved-from object does nothing.
    sqlite3_finalize(upsert_);
    upsert_ = nullptr;
    sqlite3_close(db_);
    db_ = nullptr;
}

OpenResult StoreDb::open(const std::string& path, StoreDb& out, std::vector<StoreEntry>& rows,
                         std::vector<std::string>& badRows) {
    StoreDb h;
    const int rc =
        sqlite3_open_v2(path.c_str(), &h.db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // A failed open usually still yields a handle, which carries the message and is closed by h.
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
        rows.clear();
        badRows.clear();
        return r;
    }
    // The loaded rows stay with the caller, but out is not assigned, so no connection for writing
    // is handed over.
    if (sqlite3_db_readonly(h.db_, "main") == 1)
        return {OpenStatus::ReadOnly, "the file is read-only"};

    // Only now that the file is known to be ours may it be changed.
    int step = exec(h.db_, "PRAGMA journal_mode=WAL");
    if (step == SQLITE_OK) step = exec(h.db_, "PRAGMA synchronous=FULL");
    // Must precede the prepare below, which fails if the table does not exist. Each step is
    // skipped once one has failed, so the first error is the one reported.
    if (step == SQLITE_OK && !hasTable) step = exec(h.db_, kCreateTable);
    if (step == SQLITE_OK)
        step =
            sqlite3_prepare_v3(h.db_, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &h.upsert_, nullptr);
    if (step != SQLITE_OK) return fromError(h.db_, step);
    out = std::move(h);
    return {OpenStatus::Ok, {}};
}

OpenResult StoreDb::read(const std::string& path, std::vector<StoreEntry>& rows,
                         std::vector<std::string>& badRows) {
    StoreDb h;
    // Without the create flag a missing file is an error, so reading never makes one.
    const int rc = sqlite3_open_v2(path.c_str(), &h.db_, SQLITE_OPEN_READONLY, nullptr);
    if (rc != SQLITE_OK)
        return {OpenStatus::Failed, h.db_ ? sqlite3_errmsg(h.db_) : "out of memory"};
    sqlite3_extended_result_codes(h.db_, 1);
    sqlite3_busy_timeout(h.db_, 3000);
    bool hasTable = false;
    OpenResult r = checkAndLoad(h.db_, hasTable, rows, badRows);
    if (r.status != OpenStatus::Ok) {
        sqlite3_db_config(h.db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        rows.clear();
        badRows.clear();
    }
    return r;
}

bool StoreDb::write(const std::vector<StoreRow>& rows, std::string& error) {
    if (!upsert_) {
        error = "the store is not open for writing";
        return false;
    }
    // Takes the write lock at once, so another writer is met here, after the busy timeout, and not
    // halfway through the rows.
    int rc = exec(db_, "BEGIN IMMEDIATE");
    for (size_t n = 0; rc == SQLITE_OK && n < rows.size(); ++n) {
        const StoreRow& row = rows[n];
        // SQLITE_STATIC means SQLite keeps the pointer without copying, so the key must stay put
        // until the step is done. The bindings are cleared after the loop so none outlives rows.
        sqlite3_bind_text(upsert_, 1, row.key.data(), static_cast<int>(row.key.size()),
                          SQLITE_STATIC);
        if (row.type == StoreType::Int) {
            sqlite3_bind_text(upsert_, 2, "int", 3, SQLITE_STATIC);
            sqlite3_bind_int(upsert_, 3, row.i);
        } else {
            sqlite3_bind_text(upsert_, 2, "float", 5, SQLITE_STATIC);
            // Every float is exact as a double, so loading gives back the same value.
            sqlite3_bind_double(upsert_, 3, static_cast<double>(row.f));
        }
        rc = sqlite3_step(upsert_);
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
        // Needed before the next row can be bound. Its return value would only repeat the step's
        // error, which rc already holds.
        sqlite3_reset(upsert_);
    }
    if (rc == SQLITE_OK) rc = exec(db_, "COMMIT");
    sqlite3_clear_bindings(upsert_);
    if (rc == SQLITE_OK) return true;
    // Fetched before the rollback, which would replace the message.
    error = sqlite3_errmsg(db_);
    // Autocommit is on when no transaction is open, either because BEGIN failed or because SQLite
    // has already rolled back; a ROLLBACK would then be an error.
    if (!sqlite3_get_autocommit(db_)) exec(db_, "ROLLBACK");
    return false;
}

}  // namespace fh::store
