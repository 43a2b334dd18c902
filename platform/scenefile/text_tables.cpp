/*
 * Finds the language tables of a folder by their file names and loads them into `texts`.
 * loadTextTables() first gathers and checks the codes, puts the reference language in front, then
 * has readTable() parse each file and adds the result. It stops at the first problem, when tables
 * read before it have already been added.
 */
#include "platform/scenefile/text_tables.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/core/files.h"

namespace fh {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// A language code as a file name gives it: "en", "de", "pt-br".
bool isLanguageCode(const std::string& s) {
    // "en" and "pt-br" pass; "e", "EN" and "pt_br" do not.
    if (s.size() < 2 || s.size() > 8) return false;
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || c == '-'; });
}

bool readTable(const fs::path& file, Texts::Table& out, std::string& error) {
    std::string text;
    if (!readWholeFile(file.string(), text)) {
        error = file.string() + ": cannot read the text table";
        return false;
    }
    json j;
    try {
        j = json::parse(text);
    } catch (const json::parse_error& e) {
        // Caught before its base class json::exception, because only parse_error knows the byte
        // where the text broke.
        error = file.string() + ": broken JSON at " + textPosition(text, e.byte) + ": " + e.what();
        return false;
    } catch (const json::exception& e) {
        error = file.string() + ": broken JSON: " + parserReason(e.what());
        return false;
    }
    if (!j.is_object()) {
        error = file.string() + ": a text table must be one JSON object {\"key\": \"text\", ...}";
        return false;
    }
    for (auto& [key, v] : j.items()) {
        if (!v.is_string()) {
            error =
                file.string() + ": the text of \"" + key + "\" must be a string, got " + v.dump();
            return false;
        }
        out.emplace(key, v.get<std::string>());
    }
    return true;
}

}  // namespace

bool loadTextTables(const std::string& dir, Texts& texts, std::string& error) {
    const fs::path folder(dir);
    std::vector<std::string> codes;
    std::error_code ec;
    // The error-code forms do not throw. A folder that is missing or cannot be opened gives no
    // entries, so it ends in the message about the missing reference table.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // Folders and files with another extension are skipped, but a .json file whose name is no
        // code, such as menu_old.json, stops the load.
        if (!it->is_regular_file(ec) || it->path().extension() != ".json") continue;
        std::string code = it->path().stem().string();
        if (!isLanguageCode(code)) {
            error = it->path().string() +
                    ": a text table is named by its language code (en.json, de.json, ...)";
            return false;
        }
        codes.push_back(code);
    }
    // Directory order is not defined; sorting makes the order of languages the same on every
    // machine.
    std::sort(codes.begin(), codes.end());
    auto reference = std::find(codes.begin(), codes.end(), Texts::kReference);
    if (reference == codes.end()) {
        error = (folder / (std::string(Texts::kReference) + ".json")).string() +
                ": the English text table is missing";
        return false;
    }
    // Moves the reference to the front and keeps the rest sorted: de, en, fr becomes en, de, fr.
    std::rotate(codes.begin(), reference, reference + 1);
    for (const std::string& code : codes) {
        Texts::Table table;
        if (!readTable(folder / (code + ".json"), table, error)) return false;
        texts.addLanguage(code, std::move(table));
    }
    // Reached only when every table was added, so a failed load leaves the folder setting alone.
    texts.setFolder(dir);
    return true;
}

}  // namespace fh
