// Opening the store file: checking it, keeping an unreadable one aside, and
// falling back to memory when there is nowhere to save.
#include <ctime>
#include <exception>
#include <filesystem>
#include <system_error>

#include "platform/store/store.h"
#include "platform/store/store_db.h"
#include "platform/store/store_impl.h"

namespace fh {
namespace {

namespace fs = std::filesystem;

// SQLite's side files travel with the database they belong to; one left at
// the old name would be replayed into the fresh store.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

// True if the database name or one of its side file names is taken. A lone side file counts too,
// since a database renamed to that base would be paired with a log that is not its own.
bool anyExists(const std::string& base) {
    std::error_code ec;
    if (fs::exists(base, ec)) return true;
    for (const char* suffix : kCompanions) {
        if (fs::exists(base + suffix, ec)) return true;
    }
    return false;
}

// Local time down to the second, so two calls within one second, or after the clock is set back,
// can give the same text; keepAside adds a counter for that.
std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    const size_t n = std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
    return std::string(buf, n);
}

// Renames path and its side files to a name no earlier kept file uses.
// Returns the new name, or "" with error set.
std::string keepAside(const std::string& path, std::string& error) {
    const std::string base = path + ".broken-" + timestamp();
    std::string aside = base;
    // rename() would silently replace an existing file, so a free name is sought first: the plain
    // base, then base-2, base-3 and so on.
    for (int n = 2; anyExists(aside); ++n) aside = base + "-" + std::to_string(n);
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec) {
        error = ec.message();
        return "";
    }
    // The database has already moved by now. If a side file cannot follow, the empty result stops
    // the caller from creating a fresh database next to the stale log.
    for (const char* suffix : kCompanions) {
        if (!fs::exists(path + suffix, ec)) continue;
        fs::rename(path + suffix, aside + suffix, ec);
        if (ec) {
            error = "moved the file to \"" + aside + "\" but not its " + suffix +
                    " file: " + ec.message();
            return "";
        }
    }
    return aside;
}

std::string quoted(const std::string& s) {
    return "\"" + s + "\"";
}

}  // namespace

// Returns a store in every case: one with a saver when StoreDb::open gives Ok, otherwise one that
// lives in memory with whatever rows could be read. A Broken file is renamed and the open tried
// once more on the freed path, never a third time. A Failed file stays where it is, because a lock
// or a permission may be gone at the next start.
std::unique_ptr<Store> Store::open(const std::string& path, StoreReporter report) {
    auto store = std::make_unique<Store>(std::move(report));
    Impl& im = *store->impl_;
    im.path = path;
    const std::string noSave = "; progress will not be saved";
    // This returns before openNote is set, so the note stays None and only the reported line tells
    // that nothing is saved.
    if (path.empty()) {
        im.say("store: no file was given" + noSave);
        return store;
    }
    // Every way out but a store that saves tells the player so.
    im.openNote = StoreOpenNote::NotSaving;
    try {
        std::error_code ec;
        const fs::path parent = fs::path(path).parent_path();
        // A bare file name has an empty parent and means the current folder, which needs no
        // creating.
        if (!parent.empty() && !fs::is_directory(parent, ec)) {
            fs::create_directories(parent, ec);
            if (ec) {
                im.say("store: cannot create folder " + quoted(parent.string()) + " (" +
                       ec.message() + ")" + noSave);
                return store;
            }
        }
        // A path that does not exist passes this test, since StoreDb::open creates the file; a
        // folder or a device stops here.
        const fs::file_status status = fs::status(path, ec);
        if (fs::exists(status) && !fs::is_regular_file(status)) {
            im.say("store: " + quoted(path) + " is not a file" + noSave);
            return store;
        }

        store::StoreDb db;
        std::vector<StoreEntry> rows;
        std::vector<std::string> badRows;
        // db is filled only on Ok. On any other status the connection was local to open() and is
        // closed by now, so the files can be renamed below.
        store::OpenResult r = store::StoreDb::open(path, db, rows, badRows);
        // Rows read from a file that is kept aside, to be written into the
        // fresh store that replaces it.
        std::vector<StoreEntry> salvaged;
        // Remembered here because r is overwritten by the second open, while the note for the
        // player depends on the first.
        const bool damaged = r.status == store::OpenStatus::Broken;
        if (damaged) {
            std::string error;
            const std::string aside = keepAside(path, error);
            if (aside.empty()) {
                im.say("store: " + quoted(path) + " cannot be used as a store (" + r.reason +
                       ") and could not be moved aside (" + error + ")" + noSave);
                for (const std::string& why : badRows)
                    im.say("store: skipped a row in " + quoted(path) + ": " + why);
                // Still show the player what could be read.
                im.load(rows);
                return store;
            }
            std::string kept = "kept it as " + quoted(aside) + " and started a fresh store";
            if (!rows.empty())
                kept += " with the " + std::to_string(rows.size()) +
                        (rows.size() == 1 ? " row" : " rows") + std::string(" that could be read");
            im.say("store: " + quoted(path) + " cannot be used as a store (" + r.reason + "); " +
                   kept);
            for (const std::string& why : badRows)
                im.say("store: not copied from " + quoted(aside) + ": " + why);
            salvaged = std::move(rows);
            // StoreDb::open appends to both lists without clearing them. Old entries in badRows,
            // already reported under the kept name, would be reported again as rows of the fresh
            // file.
            rows.clear();
            badRows.clear();
            r = store::StoreDb::open(path, db, rows, badRows);
        }
        for (const std::string& why : badRows) {
            im.say("store: skipped a row in " + quoted(path) + ": " + why);
        }
        im.load(rows);
        switch (r.status) {
            case store::OpenStatus::Ok:
                // Only this case sets a saver; the other cases leave it null and openNote at
                // NotSaving.
                im.saver = std::make_unique<store::StoreSaver>(std::move(db), path);
                im.openNote = damaged ? StoreOpenNote::DamagedKeptAside : StoreOpenNote::None;
                if (!salvaged.empty()) {
                    // Loaded as unsaved because the fresh file has none of these rows yet; loaded
                    // as plain rows they would not count as changed and would not be written. The
                    // saver has to be in place before the flush.
                    im.load(salvaged, true);
                    store->flushNow();
                }
                break;
            case store::OpenStatus::ReadOnly:
                im.say("store: " + quoted(path) + " cannot be written (" + r.reason +
                       "); what it holds is shown, but progress will not be saved");
                break;
            case store::OpenStatus::Broken:
            case store::OpenStatus::Failed:
                im.say("store: cannot open " + quoted(path) + " (" + r.reason + ")" + noSave);
                break;
        }
    } catch (const std::exception& e) {
        // The filesystem calls above report through ec, but building strings, paths and lists can
        // still throw, for instance when memory runs out. The caller gets a store even then.
        im.say("store: cannot open " + quoted(path) + " (" + e.what() + ")" + noSave);
    }
    return store;
}

bool readStoreFile(const std::string& path, std::vector<StoreEntry>& out,
                   std::vector<std::string>& problems, std::string& error) {
    out.clear();
    problems.clear();
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    // Checked first so that a missing file gets a plain message instead of SQLite's error.
    if (!fs::exists(status)) {
        error = "no store at " + path;
        return false;
    }
    if (!fs::is_regular_file(status)) {
        error = path + " is not a file";
        return false;
    }
    const store::OpenResult r = store::StoreDb::read(path, out, problems);
    // Prefixed before the damage notice is inserted at the front, so that notice, which is not
    // about a single row, stays without "not shown".
    for (std::string& p : problems) p = "not shown: " + p;
    if (r.status == store::OpenStatus::Broken && r.salvaged) {
        problems.insert(problems.begin(), "the file is damaged (" + r.reason +
                                              "); these are the rows that could be read");
        return true;
    }
    if (r.status != store::OpenStatus::Ok) {
        error = "cannot read " + path + " as a store: " + r.reason;
        return false;
    }
    return true;
}

// Drops the problems, so true may also mean a damaged file with rows missing; callers who must
// know need the longer form.
bool readStoreFile(const std::string& path, std::vector<StoreEntry>& out, std::string& error) {
    std::vector<std::string> problems;
    return readStoreFile(path, out, problems, error);
}

}  // namespace fh
