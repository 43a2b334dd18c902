#pragma once
// The texts the player reads, in every language the game speaks: one table
// per language (content/texts/en.json, de.json, ...), each from a text key
// to its text, and text files (dialogues) per language in folders beside
// them (content/texts/en/NAME, de/NAME, ...).
//
// English is the reference: a key exists when the English table has it, and
// a text another table lacks is shown in English (a test holds every table
// to every key, so that is a safety net, not a habit). Scenes name keys
// (Label.textKey) and the engine puts the current language's texts in when
// a scene is built and again whenever the language changes.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace fh {

class Texts {
public:
    static constexpr std::string_view kReference = "en";
    using Table = std::map<std::string, std::string, std::less<>>;

    // Adds (or replaces) a language's table. The first language added is
    // the current one until setLanguage picks another.
    void addLanguage(const std::string& code, Table table);
    // The languages in the order added (the reference first when loaded
    // from a folder).
    const std::vector<std::string>& languages() const { return order_; }
    bool hasLanguage(std::string_view code) const;

    const std::string& language() const { return current_; }
    // False (and the language unchanged) for a language without a table.
    bool setLanguage(std::string_view code);
    // The first of the system's preferred languages ("de", "de-AT", "pt_BR")
    // that has a table, by its whole code first, then its language part;
    // English when none has.
    std::string pick(const std::vector<std::string>& preferred) const;
    // Bumped by every change of language or tables.
    uint64_t version() const { return version_; }

    // Whether the reference table has the key.
    bool has(std::string_view key) const;
    // The key's text in the current language, else in English, else the
    // key itself (so a missing text is seen, never an empty label).
    std::string get(std::string_view key) const;
    // The key's text in one language; null when that table lacks it.
    const std::string* find(std::string_view language, std::string_view key) const;
    const Table* table(std::string_view language) const;

    // Where the tables were read from; text files are found below it.
    void setFolder(std::string dir) { folder_ = std::move(dir); }
    const std::string& folder() const { return folder_; }
    // The file of a text asset NAME for the current language: FOLDER/LANG/NAME
    // when it exists, else FOLDER/en/NAME, else FOLDER/NAME (a text that is
    // the same in every language).
    std::string assetPath(std::string_view name) const { return assetPath(folder_, name); }
    // The same below another texts folder (a folder of test scenes).
    std::string assetPath(const std::string& folder, std::string_view name) const;

private:
    std::map<std::string, Table, std::less<>> tables_;
    std::vector<std::string> order_;
    std::string current_;
    std::string folder_;
    uint64_t version_ = 0;
};

}  // namespace fh
