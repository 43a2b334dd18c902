/*
 * Keeps short texts in a sorted in-memory map and carries changes over to the prefs table of a
 * SQLite file. Prefs::open copies the rows into the map; after that, reads use the map alone,
 * while set and erase also note the key in changed_. tick or flushNow turns those notes into one
 * transaction and drops them once it commits. With a null db_ there is nowhere to save, so
 * flushNow just discards the notes.
 */
#include "platform/store/prefs.h"

#include <sqlite3.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <filesystem>

#include "platform/store/store.h"

namespace fh {

namespace {

constexpr const char* kCreate =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL)";
constexpr double kSaveEvery = 1.0;  // seconds between saves while something changed

int exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

bool hasPrefsTable(sqlite3* db) {
    sqlite3_stmt* st = nullptr;
    bool found = false;
    if (sqlite3_prepare_v2(db,
                           "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'",
                           -1, &st, nullptr) == SQLITE_OK)
        found = sqlite3_step(st) == SQLITE_ROW;
    sqlite3_finalize(st);
    return found;
}

// Every row with a text key and a value; others are skipped.
bool loadRows(sqlite3* db, std::vector<std::pair<std::string, std::string>>& out,
              std::string& error) {
    // Preparing a SELECT on a missing table fails, so a file without prefs, which a read-only open
    // cannot create, counts as zero rows here.
    if (!hasPrefsTable(db)) return true;
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, value FROM prefs ORDER BY key", -1, &st, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(st)) == SQLITE_ROW) {
        if (sqlite3_column_type(st, 0) == SQLITE_NULL || sqlite3_column_type(st, 1) == SQLITE_NULL)
            continue;
        const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        const auto* v = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
        out.emplace_back(k ? k : "", v ? v : "");
        rc = SQLITE_OK;
    }
    sqlite3_finalize(st);
    if (rc == SQLITE_DONE || rc == SQLITE_OK) return true;
    error = sqlite3_errmsg(db);
    return false;
}

}  // namespace

Prefs::~Prefs() {
    flushNow();
    sqlite3_close(db_);
}

std::unique_ptr<Prefs> Prefs::open(const std::string& path, Reporter report) {
    auto p = std::make_unique<Prefs>();
    p->report_ = std::move(report);
    auto say = [&p](const std::string& m) {
        if (p->report_) p->report_("preferences: " + m);
    };
    std::error_code ec;
    if (path.empty() || !std::filesystem::exists(path, ec)) {
        say("kept in memory only: no store file");
        return p;
    }
    sqlite3* db = nullptr;
    bool writable = access(path.c_str(), W_OK) == 0;
    int rc = sqlite3_open_v2(path.c_str(), &db,
                             writable ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db, 3000);
        writable = writable && sqlite3_db_readonly(db, "main") == 0 &&
                   exec(db, "PRAGMA synchronous=FULL") == SQLITE_OK &&
                   exec(db, kCreate) == SQLITE_OK;
    }
    // Rows are gathered apart from values_, so a read that fails halfway leaves the preferences
    // empty rather than half filled.
    std::vector<std::pair<std::string, std::string>> rows;
    std::string error;
    if (rc != SQLITE_OK || !loadRows(db, rows, error)) {
        say("kept in memory only: " + std::string(rc != SQLITE_OK ? sqlite3_errstr(rc) : error));
        sqlite3_close(db);
        return p;
    }
    // Filled directly, not through set: loaded values are not changes, so version_ stays 0 and
    // nothing is pending.
    for (auto& [k, v] : rows) p->values_[k] = v;
    if (writable) {
        p->db_ = db;
    } else {
        say("the file is read-only; changes will not be saved");
        sqlite3_close(db);
    }
    return p;
}

std::optional<std::string> Prefs::get(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

std::string Prefs::text(std::string_view key, std::string_view fallback) const {
    auto v = get(key);
    return v ? *v : std::string(fallback);
}

float Prefs::number(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const std::string& s = it->second;
    float v = 0;
    auto [end, err] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be one finite number: "80" gives 80, while "80%" and "inf" give the
    // fallback.
    if (err != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return fallback;
    return v;
}

// One note per key, the latest winning: set then erase before a save leaves false, so a single
// DELETE runs. That does no harm if the row never reached the file.
void Prefs::mark(std::string_view key, bool present) {
    changed_[std::string(key)] = present;
    ++version_;
}

void Prefs::set(std::string_view key, std::string value) {
    auto it = values_.find(key);
    if (it != values_.end() && it->second == value) return;
    values_[std::string(key)] = std::move(value);
    mark(key, true);
}

void Prefs::setNumber(std::string_view key, float value) {
    set(key, Store::floatText(value));
}

void Prefs::erase(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    mark(key, false);
}

// The clock is held at 0 while nothing is pending, so a first change waits about a second and
// later ones join it. With 0.4 s ticks the sum goes 0.4, 0.8, 1.2 and the third tick saves.
void Prefs::tick(double unscaledSeconds) {
    if (changed_.empty()) {
        sinceFlush_ = 0;
        return;
    }
    sinceFlush_ += unscaledSeconds;
    if (sinceFlush_ >= kSaveEvery) flushNow();
}

void Prefs::flushNow() {
    sinceFlush_ = 0;
    if (!db_ || changed_.empty()) {
        if (!db_) changed_.clear();
        return;
    }
    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* del = nullptr;
    // Takes the write lock at the start, so waiting for another writer, up to the 3000 ms busy
    // timeout, happens here and not midway through the rows.
    int rc = exec(db_, "BEGIN IMMEDIATE");
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v2(db_,
                                "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) "
                                "DO UPDATE SET value = excluded.value",
                                -1, &put, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &del, nullptr);
    for (auto it = changed_.begin(); rc == SQLITE_OK && it != changed_.end(); ++it) {
        sqlite3_stmt* st = it->second ? put : del;
        const std::string& k = it->first;
        sqlite3_bind_text(st, 1, k.data(), static_cast<int>(k.size()), SQLITE_STATIC);
        if (it->second) {
            // A true note implies the key is in values_, since set stores before it marks and
            // erase turns the note to false; at would throw otherwise.
            const std::string& v = values_.at(k);
            sqlite3_bind_text(st, 2, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
        }
        rc = sqlite3_step(st);
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
    }
    sqlite3_finalize(put);
    sqlite3_finalize(del);
    if (rc == SQLITE_OK) rc = exec(db_, "COMMIT");
    if (rc == SQLITE_OK) {
        changed_.clear();
        return;
    }
    // Kept as changed: the next save tries again.
    if (report_) report_(std::string("preferences: not saved: ") + sqlite3_errmsg(db_));
    // Autocommit is off while a transaction is open, so a failed BEGIN skips this. The error
    // message is read first because ROLLBACK would replace it.
    if (!sqlite3_get_autocommit(db_)) exec(db_, "ROLLBACK");
}

bool readPrefsFile(const std::string& path, std::vector<std::pair<std::string, std::string>>& out,
                   std::string& error) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        error = "no file " + path;
        return false;
    }
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    bool ok = rc == SQLITE_OK && loadRows(db, out, error);
    if (rc != SQLITE_OK) error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    // Closing the last connection to a WAL database normally copies the log into the main file;
    // this turns that off, so a read does not rewrite it.
    if (db) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(db);
    return ok;
}

}  // namespace fh
