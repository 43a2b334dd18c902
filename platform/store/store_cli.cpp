/*
 * Turns an already split command line into text on two streams: values go to out, usage lines and
 * problems to err, so out can be piped as plain data. Each command checks its words first (status
 * 2), then reads the file (status 1 on failure), and prints values only after the whole read has
 * succeeded.
 */
#include "platform/store/store_cli.h"

#include "platform/store/prefs.h"
#include "platform/store/store.h"

namespace fh {

int storeCommand(const std::vector<std::string>& args, const std::string& storePath,
                 std::ostream& out, std::ostream& err) {
    bool dump = args.size() == 2 && args[1] == "dump";
    bool get = args.size() == 3 && args[1] == "get";
    if (!dump && !get) {
        err << "usage: fourheroes store dump | fourheroes store get KEY  [--store PATH]\n";
        return 2;
    }
    std::vector<StoreEntry> entries;
    std::vector<std::string> problems;
    std::string error;
    // A damaged file that still gave up some rows counts as read, so status 0 does not mean the
    // file was whole; problems then tells what is missing.
    if (!readStoreFile(storePath, entries, problems, error)) {
        err << "fourheroes: cannot read the store: " << error << "\n";
        return 1;
    }
    // What the game would not load is said, not silently left out.
    for (const std::string& p : problems) err << "fourheroes: " << p << "\n";
    auto text = [](const StoreEntry& e) {
        return e.type == StoreType::Int ? std::to_string(e.i) : Store::floatText(e.f);
    };
    if (dump) {
        for (auto& e : entries)
            out << e.key << (e.type == StoreType::Int ? " int " : " float ") << text(e) << "\n";
        return 0;
    }
    for (auto& e : entries)
        if (e.key == args[2]) {
            out << text(e) << "\n";
            return 0;
        }
    // A key the file does not hold prints 0 with status 0, and so does one whose row was skipped;
    // only the lines on err hint at the second case.
    out << "0\n";
    return 0;
}

int prefsCommand(const std::vector<std::string>& args, const std::string& storePath,
                 std::ostream& out, std::ostream& err) {
    if (args.size() != 2 || args[1] != "dump") {
        err << "usage: fourheroes prefs dump  [--store PATH]\n";
        return 2;
    }
    std::vector<std::pair<std::string, std::string>> rows;
    std::string error;
    if (!readPrefsFile(storePath, rows, error)) {
        err << "fourheroes: cannot read the preferences: " << error << "\n";
        return 1;
    }
    for (auto& [key, value] : rows) out << key << " " << value << "\n";
    return 0;
}

}  // namespace fh
