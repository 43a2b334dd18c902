#pragma once
// The player's preferences: how the game looks, sounds and reads (touch
// layout, volumes, language, display), kept apart from the game's stored
// settings. They live in their own table, "prefs", of the same SQLite file,
// written in one transaction under the same journal (WAL, full sync), so a
// kill in the middle of a save leaves the last whole save.
//
// Values are short texts under text keys ("music" = "80", "language" =
// "de"). Reads and writes go to memory; changed keys are written at most
// about once a second (tick), at scene changes and on quit (flushNow).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;

namespace fh {

class Prefs {
public:
    using Reporter = std::function<void(const std::string&)>;

    // Lives only in memory (tests, a store that could not be opened).
    Prefs() = default;
    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    // Opens the prefs table of the store file at path, creating the table
    // when missing. A file that may not be written is read and never
    // changed; one that cannot be opened leaves the prefs in memory. Both
    // are reported.
    static std::unique_ptr<Prefs> open(const std::string& path, Reporter report);

    std::optional<std::string> get(std::string_view key) const;
    std::string text(std::string_view key, std::string_view fallback) const;
    // A number, or the fallback when absent or not a number.
    float number(std::string_view key, float fallback) const;
    void set(std::string_view key, std::string value);
    void setNumber(std::string_view key, float value);
    void erase(std::string_view key);

    // Bumped on every change: a follower re-applies only when it moved.
    uint64_t version() const { return version_; }
    const std::map<std::string, std::string, std::less<>>& entries() const { return values_; }

    bool hasUnsaved() const { return !changed_.empty(); }
    void tick(double unscaledSeconds);
    void flushNow();

private:
    std::map<std::string, std::string, std::less<>> values_;
    std::map<std::string, bool, std::less<>> changed_;  // key -> still present
    uint64_t version_ = 0;
    double sinceFlush_ = 0;
    sqlite3* db_ = nullptr;  // null: memory only
    Reporter report_;
    void mark(std::string_view key, bool present);
};

// For `fourheroes prefs dump`: reads the prefs of a store file without
// changing it. An absent table is no preferences; false with error when the
// file cannot be read.
bool readPrefsFile(const std::string& path, std::vector<std::pair<std::string, std::string>>& out,
                   std::string& error);

}  // namespace fh
