/*
 * Looks up the player's texts by language and key, falling back to the reference language. get and
 * assetPath try the current language first, then the reference; get ends with the key itself,
 * assetPath with the file directly in the folder. version_ rises when a table is added or the
 * language really changes, so a holder of old texts can compare numbers.
 */
#include "platform/core/texts.h"

#include <filesystem>

namespace fh {

namespace fs = std::filesystem;

void Texts::addLanguage(const std::string& code, Table table) {
    // A replaced table keeps its language's place in the order.
    if (!hasLanguage(code)) order_.push_back(code);
    tables_[code] = std::move(table);
    if (current_.empty()) current_ = code;
    ++version_;
}

bool Texts::hasLanguage(std::string_view code) const {
    return tables_.find(code) != tables_.end();
}

bool Texts::setLanguage(std::string_view code) {
    if (!hasLanguage(code)) return false;
    if (current_ != code) {
        current_ = std::string(code);
        ++version_;
    }
    return true;
}

std::string Texts::pick(const std::vector<std::string>& preferred) const {
    for (std::string code : preferred) {
        for (char& c : code) {
            // "pt_BR" becomes "pt-br" and is tried whole, then as "pt"; table codes must therefore
            // be lower case with hyphens to match.
            if (c == '_') c = '-';
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        }
        if (hasLanguage(code)) return code;
        std::string base = code.substr(0, code.find('-'));
        if (hasLanguage(base)) return base;
    }
    return std::string(kReference);
}

const Texts::Table* Texts::table(std::string_view language) const {
    auto it = tables_.find(language);
    return it == tables_.end() ? nullptr : &it->second;
}

const std::string* Texts::find(std::string_view language, std::string_view key) const {
    const Table* t = table(language);
    if (!t) return nullptr;
    auto it = t->find(key);
    return it == t->end() ? nullptr : &it->second;
}

bool Texts::has(std::string_view key) const {
    return find(kReference, key) != nullptr;
}

std::string Texts::get(std::string_view key) const {
    if (const std::string* s = find(current_, key)) return *s;
    if (const std::string* s = find(kReference, key)) return *s;
    return std::string(key);
}

std::string Texts::assetPath(const std::string& folder, std::string_view name) const {
    const fs::path dir(folder);
    std::error_code ec;
    for (std::string_view lang : {std::string_view(current_), kReference}) {
        if (lang.empty()) continue;
        fs::path p = dir / std::string(lang) / std::string(name);
        if (fs::is_regular_file(p, ec)) return p.string();
    }
    // Returned without checking that the file exists, so the caller has to handle a failed read.
    return (dir / std::string(name)).string();
}

}  // namespace fh
